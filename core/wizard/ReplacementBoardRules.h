// The decisions of the wizard's replacement-board steps, over what the
// printer answered and the image chosen: whether the mounted board fits the
// failed one, how version texts compare, and which questions an install
// image raises before it is sent to the replacement board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The version number the wizard compares: the first three characters of the
// text read as a decimal number. withSeparator: the text carries a point in
// second place ("1.23"), which is removed first; image and install-information
// texts carry none ("123"). False when the text is no such number
// ("unknown", "nonsupport", "disconnect", an empty text).
bool WizardVersionNumber(const std::string& text, bool withSeparator, int& number);

// How the mounted board stands to the board it must replace.
enum class TBoardFit {
    SameModel,   // equal module IDs under the model mask
    SameGroup,   // another model whose main firmware the board takes
    OtherGroup,  // refused
};
// expectedId: the failed board's module ID, or the selected model's (0 when
// the model is not in the machine-type table).
TBoardFit DecideBoardFit(uint32_t expectedId, uint32_t boardId);

// The lowest high variant digit an image may carry for the model.
int MinimumImageVariant(const std::string& modelName);

// One question before an install image is sent: its message and the integer
// arguments of its text.
struct TFwImageQuestion {
    int MessageId = 0;
    std::vector<int> Args;
    bool operator==(const TFwImageQuestion&) const = default;
};

// What the image checks look at.
struct TFwImageCheckInput {
    bool ModelChecksImage = false;  // the model's main-firmware image check is on
    int ImageKind = 0;              // 1 without trailer, 2 with the version trailer
    uint32_t ImageId = 0;
    uint32_t ModelId = 0;           // the selected model's module ID (0: not in the table)
    uint32_t BoardId = 0;           // the replacement board's module ID
    bool BoardBlank = false;        // the board gave no usable mode: no board checks
    bool InstallForced = false;     // another model of the same group
    std::string ModelName;
};

// The questions of the image, model and board checks, in the order they are
// asked (each one Yes to go on): the model's image kind, the model, the
// image's variant against the model's minimum, the board, the board's
// variant against the image's.
std::vector<TFwImageQuestion> FwImageQuestions(const TFwImageCheckInput& in);
