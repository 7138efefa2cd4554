// The presses of some buttons, as a key or a click makes them, with the click
// each leads to held back: a test sees which button a key pressed without
// running what the button starts.
#pragma once

#include <QAbstractButton>
#include <QMetaObject>
#include <QObject>

#include <string>
#include <vector>

class TButtonPresses {
public:
    template <typename TButton>
    explicit TButtonPresses(const std::vector<TButton*>& buttons) : buttons_(buttons.begin(), buttons.end())
    {
        for (QAbstractButton* b : buttons_)
            connections_.push_back(QObject::connect(b, &QAbstractButton::pressed, b, [this, b] {
                pressed_ += (pressed_.empty() ? "" : " ") + b->objectName().toStdString();
                // The released and clicked signals that follow go nowhere.
                b->blockSignals(true);
            }));
    }
    ~TButtonPresses()
    {
        Release();
        for (const QMetaObject::Connection& c : connections_)
            QObject::disconnect(c);
    }
    TButtonPresses(const TButtonPresses&) = delete;
    TButtonPresses& operator=(const TButtonPresses&) = delete;

    // The names of the buttons pressed so far, in order, a blank between two.
    const std::string& Pressed()
    {
        Release();
        return pressed_;
    }
    void Clear()
    {
        Release();
        pressed_.clear();
    }

private:
    void Release()
    {
        for (QAbstractButton* b : buttons_)
            b->blockSignals(false);
    }

    std::vector<QAbstractButton*> buttons_;
    std::vector<QMetaObject::Connection> connections_;
    std::string pressed_;
};
