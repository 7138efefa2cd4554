// The target list of the setup-information page's user-definition view: one
// entry for all presets, then one per media preset of the model (and, with
// rotary, one more per preset for the rotary variants), with the caption of the
// view's sub-tab.
#pragma once

#include <string>
#include <vector>

class TZUFIniFile;

struct TListUpTarget {
    int MessageId = 0;      // the entry's text; 0: FixedText
    int Number = 0;         // filled into the text's placeholder when not 0
    bool Rotary = false;    // the text of message 3 follows before filling
    std::string FixedText;  // preset names of the series-23 models

    // The entry as the drop-down shows it.
    std::string Text() const;
};

struct TListUpTargets {
    int SubTabCaptionId = 0;  // PRPC_SU_CD_UTP_DummyLabel
    int Width = 120;          // UT_ListUpTgtComboBox
    std::vector<TListUpTarget> Entries;
};

// The media name of a series-23 user type (index from 0) in the language
// named ("Japanese" exactly: the Japanese name); "" past the ten names.
std::string Series23MediaName(const std::string& language, int index);
constexpr int SERIES23_MEDIA_NAME_COUNT = 10;

// For a series code and the named model's user-type count (0 when the name is
// not in the model map); the media-naming flag is the current model's.
TListUpTargets GetListUpTargets(const TZUFIniFile& ini, int seriesCode, const std::string& modelName, bool rotary);
