// The rule of a text field however its text comes in: typed on any keyboard
// layout, pasted (Ctrl+V, Shift+Insert, the context menu), dropped,
// middle-clicked or committed by an input method. A field's rule is a
// whole-text rule of its own (FilterKeyText, RankTextAllowed,
// SerialTextAllowed, ...) over the text in UTF-8: a change whose result the rule
// refuses is refused whole, as a line edit refuses what its validator does
// not accept, and what the rule rewrites (letters in upper case) goes in
// rewritten.
//
// A text that code set goes in as it is (a received value shows as it came),
// and the field still refuses every edit its rule refuses. Whatever sends a
// field's text asks Holds before it sends.
#pragma once

#include <QValidator>

#include <functional>
#include <string>

class QLineEdit;

class TFieldValidator : public QValidator {
public:
    using TRule = std::function<bool(std::string& text)>;

    // Rules field by rule; the field owns the validator.
    TFieldValidator(QLineEdit* field, TRule rule);

    // The rule of a field whose key filter says what it takes
    // (FilterDigitKey, FilterHexKey, ...): FilterKeyText with the filter.
    static TRule KeyFilterRule(char (*filter)(char));

    State validate(QString& input, int& pos) const override;

    // Whether the field's text is one its rule takes as it stands; a field
    // without a rule holds any text.
    static bool Holds(const QLineEdit* field);

private:
    bool Takes(QString& input) const;

    QLineEdit* field_;
    TRule rule_;
};
