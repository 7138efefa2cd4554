#include "common/AccessibleControl.h"

#include "common/AccessibleComboBox.h"
#include "common/AccessibleEditBox.h"
#include "common/AccessibleContainer.h"
#include "common/AccessibleEvents.h"
#include "common/AccessibleValueBox.h"
#include "common/ScreenReaderStop.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace AccessibleControl {

struct TControl {
    QAccessible::Role Role = QAccessible::Button;
    QPointer<QLabel> Caption;
    std::function<void()> Press;
    std::function<bool()> Shown;
    // A value label's or lamp's captions, read before its value.
    std::vector<QPointer<QWidget>> ValueCaptions;
    // Its value as heard.
    std::function<QString()> Value;
    // Labels on its face read after its caption while they show.
    std::vector<QPointer<QLabel>> Badges;
    // A readout's text; it reads no children.
    std::function<QString()> Readout;
    // A section's heading and steps, and the section a step labels.
    std::vector<QPointer<QLabel>> Steps;
    QPointer<QWidget> Section;
    // The caption of a drawn control, read by that control.
    bool FaceCaption = false;
};

TControl Entry(QAccessible::Role role, QLabel* caption, std::function<void()> press = {},
               std::function<bool()> shown = {})
{
    TControl entry;
    entry.Role = role;
    entry.Caption = caption;
    entry.Press = std::move(press);
    entry.Shown = std::move(shown);
    return entry;
}

std::map<const QObject*, TControl>& Controls()
{
    static std::map<const QObject*, TControl> controls;
    return controls;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || Controls().count(object) == 0)
        return nullptr;
    return new TAccessibleControl(widget);
}

void Register(QWidget* control, TControl entry)
{
    TAccessibleControl::Install();
    if (Controls().count(control) == 0)
        QObject::connect(control, &QObject::destroyed, [control] { Controls().erase(control); });
    Controls()[control] = std::move(entry);
    // An interface Qt made for the control before (a name set on it asks for
    // one) gives way to this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<TAccessibleControl*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The caption drawn on the face of a control that it names (a tab's, a side
// menu entry's): the control reads it, so it is not read again apart.
void MakeFaceCaption(QLabel* caption)
{
    if (!caption || Controls().count(caption))
        return;
    TControl entry = Entry(QAccessible::StaticText, nullptr);
    entry.FaceCaption = true;
    Register(caption, std::move(entry));
}

// A caption as the user reads it: without the blanks around it and without
// the mark of its access key ("&&" stays one "&").
QString ReadText(const QString& caption)
{
    QString text = caption.trimmed();
    static const QRegularExpression mark("&(.)");
    return text.replace(mark, "\\1");
}

// The captions SetCaption and SetValueCaptions gave the controls.
std::map<const QObject*, std::vector<QPointer<QWidget>>>& Captions()
{
    static std::map<const QObject*, std::vector<QPointer<QWidget>>> captions;
    return captions;
}

void KeepCaptions(QWidget* control, std::vector<QPointer<QWidget>> captions)
{
    if (Captions().count(control) == 0)
        QObject::connect(control, &QObject::destroyed, [control] { Captions().erase(control); });
    Captions()[control] = std::move(captions);
}

// Marks the text a caption that shows none is heard as.
const char* const kHeardCaption = "wykHeardCaption";

// What a caption shows: a label's text, a group box's title or a choice's
// text (a radio button's beside a box); for a label that shows none, what it
// is heard as.
QString CaptionOf(const QWidget* caption)
{
    if (const auto* label = qobject_cast<const QLabel*>(caption))
        return label->text().trimmed().isEmpty() ? label->property(kHeardCaption).toString() : label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(caption))
        return group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(caption))
        return button->text();
    return {};
}

// The captions a screen reader reads for a value, one after the other: each
// as it reads, a colon that ends it left out.
QString CaptionsText(const std::vector<QPointer<QWidget>>& captions)
{
    QStringList parts;
    for (const QPointer<QWidget>& caption : captions) {
        QString text = ReadText(CaptionOf(caption));
        while (text.endsWith(':') || text.endsWith(QChar(0xFF1A)))
            text.chop(1);
        if (!text.trimmed().isEmpty())
            parts << text.trimmed();
    }
    return parts.join(", ");
}

// The parts' own names SetPartName gave value boxes.
std::map<const QObject*, std::function<QString()>>& Parts()
{
    static std::map<const QObject*, std::function<QString()>> parts;
    return parts;
}

// A value box's captions, then its part's name where it is one part of several.
QString ValueName(const QWidget* value, const std::vector<QPointer<QWidget>>& captions)
{
    QString name = CaptionsText(captions);
    if (const auto part = Parts().find(value); part != Parts().end() && !part->second().isEmpty())
        name = name.isEmpty() ? part->second() : name + ", " + part->second();
    return name;
}

// Marks a name NameByCaptions set, which it may set again.
const char* const kNamedByCaption = "wykNamedByCaption";

// Marks a read-only box that shows a value.
const char* const kValueBox = "wykValueBox";

// Names a control by its captions' text; a value box, while a screen reader
// runs, by them and its value, so that a new value is heard under the focus
// as a value label's is.
void SetCaptionName(QWidget* control, const QString& caption)
{
    const auto* box = qobject_cast<QLineEdit*>(control);
    const bool withValue = box && box->property(kValueBox).toBool() && TScreenReaderStop::Running() &&
                           !caption.isEmpty() && !box->text().isEmpty();
    control->setAccessibleName(withValue ? caption + ", " + box->text() : caption);
    control->setProperty(kNamedByCaption, !caption.isEmpty());
    // A combo box one types in is read by the text typed, which Qt takes for
    // its name: its caption is its description.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        control->setAccessibleDescription(caption);
}

// Names a value box again from its captions.
void RenameValueBox(QLineEdit* box)
{
    if (const auto kept = Captions().find(box); kept != Captions().end())
        SetCaptionName(box, ValueName(box, kept->second));
}

// Names the value boxes again when a screen reader starts or ends.
void RenameValueBoxes()
{
    for (const auto& [control, captions] : Captions())
        if (auto* box = qobject_cast<QLineEdit*>(const_cast<QObject*>(control));
            box && box->property(kValueBox).toBool())
            RenameValueBox(box);
}

// The caption of a control that Qt names by no buddy nor group box: a label
// beside it whose buddy it is, else the group box it stands in.
QString BuddyOrGroupCaption(const QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    for (QObject* o : parent->children())
        if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == control)
            return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(parent))
        return group->title();
    return {};
}

}  // namespace AccessibleControl

void TAccessibleControl::Install()
{
    static const bool installed = [] {
        // Tried last first: the text boxes the others leave.
        QAccessible::installFactory([](const QString&, QObject* object) { return TAccessibleEditBox::Make(object); });
        QAccessible::installFactory(AccessibleControl::Factory);
        QAccessible::installFactory([](const QString&, QObject* object) { return TAccessibleComboBox::Make(object); });
        QAccessible::installFactory([](const QString&, QObject* object) { return TAccessibleContainer::Make(object); });
        QAccessible::installFactory([](const QString&, QObject* object) { return TAccessibleValueBox::Make(object); });
        return true;
    }();
    (void)installed;
}

void TAccessibleControl::NameByCaption(QWidget* control, QLabel* caption, std::function<void()> press)
{
    AccessibleControl::Register(control, AccessibleControl::Entry(QAccessible::Button, caption, std::move(press)));
    AccessibleControl::MakeFaceCaption(caption);
}

void TAccessibleControl::MakePageTab(QWidget* control, QLabel* caption, std::function<void()> press,
                                     std::function<bool()> shown)
{
    AccessibleControl::Register(
        control, AccessibleControl::Entry(QAccessible::PageTab, caption, std::move(press), std::move(shown)));
    AccessibleControl::MakeFaceCaption(caption);
}

void TAccessibleControl::AddBadge(QWidget* control, QLabel* badge)
{
    if (const auto found = AccessibleControl::Controls().find(control); found != AccessibleControl::Controls().end())
        found->second.Badges.push_back(badge);
}

void TAccessibleControl::MakeSection(QWidget* page, QLabel* heading, const std::vector<QLabel*>& steps)
{
    AccessibleControl::TControl section = AccessibleControl::Entry(QAccessible::Grouping, heading);
    section.Steps.push_back(heading);
    for (QLabel* step : steps) {
        section.Steps.push_back(step);
        AccessibleControl::TControl label = AccessibleControl::Entry(QAccessible::StaticText, nullptr);
        label.Section = page;
        AccessibleControl::Register(step, std::move(label));
    }
    AccessibleControl::Register(page, std::move(section));
}

void TAccessibleControl::MakeReadout(QWidget* control, std::function<QString()> text)
{
    AccessibleControl::TControl entry;
    entry.Role = QAccessible::StaticText;
    entry.Readout = std::move(text);
    AccessibleControl::Register(control, std::move(entry));
}

void TAccessibleControl::MakeNotice(QLabel* label)
{
    AccessibleControl::Register(label, AccessibleControl::Entry(QAccessible::Notification, nullptr));
    TAccessibleEvents::Announce(label);
}

void TAccessibleControl::MakeButton(QWidget* control, std::function<void()> press)
{
    AccessibleControl::Register(control, AccessibleControl::Entry(QAccessible::Button, nullptr, std::move(press)));
}

void TAccessibleControl::PageShown(QWidget* control, bool shown)
{
    if (!QAccessible::isActive() || AccessibleControl::Controls().count(control) == 0)
        return;
    // The bridge reads the selected state anew for a selection event; a
    // state-change event of the selected state it passes on wrongly.
    QAccessibleEvent selection(control, shown ? QAccessible::Selection : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent checked(control, changed);
    QAccessible::updateAccessibility(&checked);
}

TAccessibleControl::TAccessibleControl(QWidget* control) : QAccessibleWidget(control) {}

QString TAccessibleControl::text(QAccessible::Text t) const
{
    using AccessibleControl::ReadText;
    const auto found = AccessibleControl::Controls().find(object());
    if (found == AccessibleControl::Controls().end())
        return QAccessibleWidget::text(t);
    const AccessibleControl::TControl& c = found->second;
    QWidget* w = widget();
    // The hint is the control's, else its caption's (a side-menu entry's).
    const QString hint = ReadText(!w->toolTip().isEmpty() || !c.Caption ? w->toolTip() : c.Caption->toolTip());
    switch (t) {
    case QAccessible::Name: {
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (c.Readout)
            return c.Readout();
        if (!c.Steps.empty()) {
            // A section: its heading, then each step that shows text.
            QStringList lines;
            for (const QPointer<QLabel>& step : c.Steps)
                if (step && step->isVisibleTo(w) && !step->text().trimmed().isEmpty())
                    lines << step->text().trimmed();
            return lines.join('\n');
        }
        if (c.Caption) {
            QString name = ReadText(c.Caption->text());
            for (const QPointer<QLabel>& badge : c.Badges)
                if (badge && badge->isVisibleTo(w->window()) && !ReadText(badge->text()).isEmpty())
                    name += ", " + ReadText(badge->text());
            return name;
        }
        if (c.Value) {
            // A value label or lamp: its captions, then its value (a label's
            // whole, however it is drawn).
            const QString value = c.Value();
            const QString captions = AccessibleControl::CaptionsText(c.ValueCaptions);
            return captions.isEmpty() ? value : value.isEmpty() ? captions : captions + ", " + value;
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && !ReadText(label->text()).isEmpty())
            return ReadText(label->text());
        return hint;
    }
    case QAccessible::Description:
        // The hint, where it is not already the name.
        return text(QAccessible::Name) == hint ? QString() : hint;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role TAccessibleControl::role() const
{
    const auto found = AccessibleControl::Controls().find(object());
    if (found == AccessibleControl::Controls().end())
        return QAccessibleWidget::role();
    // A value label or lamp is a read-only text, read by its name (its
    // captions and its value): a screen reader reads its new name under the
    // focus, where it passes a label's by.
    return found->second.Value ? QAccessible::EditableText : found->second.Role;
}

bool TAccessibleControl::IsValue() const
{
    const auto found = AccessibleControl::Controls().find(object());
    return found != AccessibleControl::Controls().end() && found->second.Value;
}

QString TAccessibleControl::Line() const
{
    const auto found = AccessibleControl::Controls().find(object());
    return found != AccessibleControl::Controls().end() && found->second.Value ? found->second.Value() : QString();
}

void* TAccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && IsValue())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TAccessibleControl::selectionCount() const { return widget()->hasFocus() && characterCount() > 0 ? 1 : 0; }

void TAccessibleControl::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 && selectionCount() > 0 ? characterCount() : 0;
}

QRect TAccessibleControl::characterRect(int offset) const
{
    // The value shares the control's place, each character an equal part.
    const int count = characterCount();
    const QRect whole = rect();
    if (count == 0 || offset < 0 || offset >= count)
        return {};
    const int w = whole.width() / count;
    return {whole.x() + offset * w, whole.y(), w, whole.height()};
}

int TAccessibleControl::offsetAtPoint(const QPoint& point) const
{
    const int count = characterCount();
    const QRect whole = rect();
    if (count == 0 || !whole.contains(point))
        return -1;
    return std::min(count - 1, (point.x() - whole.x()) * count / std::max(1, whole.width()));
}

bool TAccessibleControl::IsValueBox(const QWidget* box)
{
    return box && box->property(AccessibleControl::kValueBox).toBool();
}

bool TAccessibleControl::Registered(const QObject* object) { return AccessibleControl::Controls().count(object) != 0; }

bool TAccessibleControl::NamedWithValue(const QWidget* box)
{
    return box->property(AccessibleControl::kValueBox).toBool() && TScreenReaderStop::Running();
}

QAccessible::State TAccessibleControl::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const auto found = AccessibleControl::Controls().find(object());
    // A drawn control whose caption is hidden (a tab the model does not show)
    // is not on screen, though its keyboard button stays.
    if (found != AccessibleControl::Controls().end() && found->second.Caption &&
        !found->second.Caption->isVisibleTo(widget()->window()))
        s.invisible = true;
    // The caption on a drawn control's face is read by that control, and a
    // notice that tells nothing shows nothing.
    if (found != AccessibleControl::Controls().end() &&
        (found->second.FaceCaption ||
         (found->second.Role == QAccessible::Notification && text(QAccessible::Name).isEmpty())))
        s.invisible = true;
    if (found != AccessibleControl::Controls().end() && found->second.Value) {
        s.readOnly = true;  // a value shown, not typed
        s.focusable = (widget()->focusPolicy() & Qt::TabFocus) != 0;
    }
    if (found != AccessibleControl::Controls().end() && found->second.Shown) {
        s.selectable = true;
        s.selected = found->second.Shown();
        // Checked while its page shows, as the selected one of a row.
        s.checkable = true;
        s.checked = s.selected;
    }
    return s;
}

QRect TAccessibleControl::rect() const
{
    // A page tab stands where its face shows: the keyboard's button behind it
    // stands elsewhere, one for every tab of the row alike.
    const auto found = AccessibleControl::Controls().find(object());
    if (found != AccessibleControl::Controls().end() && found->second.Shown && found->second.Caption)
        if (const QWidget* face = found->second.Caption->parentWidget(); face && face->isVisible())
            return {face->mapToGlobal(QPoint(0, 0)), face->size()};
    return QAccessibleWidget::rect();
}

namespace AccessibleControl {

// A readout is one text: the labels it is drawn of are none of its own.
bool IsReadout(const QObject* object)
{
    const auto found = Controls().find(object);
    return found != Controls().end() && found->second.Readout;
}

}  // namespace AccessibleControl

int TAccessibleControl::childCount() const
{
    return AccessibleControl::IsReadout(object()) ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* TAccessibleControl::child(int index) const
{
    return AccessibleControl::IsReadout(object()) ? nullptr : QAccessibleWidget::child(index);
}

int TAccessibleControl::indexOfChild(const QAccessibleInterface* child) const
{
    return AccessibleControl::IsReadout(object()) ? -1 : QAccessibleWidget::indexOfChild(child);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TAccessibleControl::relations(
    QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
    const auto c = AccessibleControl::Controls().find(object());
    if (c == AccessibleControl::Controls().end())
        return found;
    // A step labels its section, which reads it.
    if ((match & QAccessible::Labelled) && c->second.Section)
        found.append({QAccessible::queryAccessibleInterface(c->second.Section), QAccessible::Labelled});
    return found;
}

QStringList TAccessibleControl::actionNames() const
{
    const auto found = AccessibleControl::Controls().find(object());
    if (found == AccessibleControl::Controls().end() || !found->second.Press)
        return QAccessibleWidget::actionNames();  // nothing to press
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TAccessibleControl::doAction(const QString& actionName)
{
    const auto found = AccessibleControl::Controls().find(object());
    if (actionName == pressAction() && found != AccessibleControl::Controls().end() && found->second.Press &&
        widget()->isEnabled()) {
        found->second.Press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void TAccessibleControl::SetCaption(QWidget* control, QLabel* caption)
{
    if (caption->parentWidget() == control->parentWidget()) {
        caption->setBuddy(control);
        return;
    }
    AccessibleControl::KeepCaptions(control, {caption});
}

void TAccessibleControl::SetValueCaptions(QWidget* value, const std::vector<QWidget*>& captions)
{
    const std::vector<QPointer<QWidget>> kept(captions.begin(), captions.end());
    if (auto* label = qobject_cast<QLabel*>(value)) {
        SetReadValue(value, captions, [label] { return label->text(); });
        return;
    }
    AccessibleControl::KeepCaptions(value, kept);
    if (auto* box = qobject_cast<QLineEdit*>(value); box && box->isReadOnly() && !box->property(AccessibleControl::kValueBox).toBool()) {
        box->setProperty(AccessibleControl::kValueBox, true);
        // Its text is read whole from now on (TAccessibleValueBox), where an
        // interface Qt made before read it.
        Install();
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
            made && !dynamic_cast<TAccessibleValueBox*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        static const bool observing = [] {
            TScreenReaderStop::Follow(nullptr, [](bool) { AccessibleControl::RenameValueBoxes(); });
            return true;
        }();
        (void)observing;
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            if (TScreenReaderStop::Running())
                AccessibleControl::RenameValueBox(box);
        });
    }
    AccessibleControl::SetCaptionName(value, AccessibleControl::ValueName(value, kept));
}

void TAccessibleControl::HearCaptionAs(QLabel* caption, const QString& heard)
{
    caption->setProperty(AccessibleControl::kHeardCaption, heard);
}

void TAccessibleControl::SetPartName(QWidget* value, std::function<QString()> part)
{
    if (AccessibleControl::Parts().count(value) == 0)
        QObject::connect(value, &QObject::destroyed, [value] { AccessibleControl::Parts().erase(value); });
    AccessibleControl::Parts()[value] = std::move(part);
}

void TAccessibleControl::SetReadValue(QWidget* value, const std::vector<QWidget*>& captions,
                                      std::function<QString()> read)
{
    AccessibleControl::TControl entry;
    entry.Role = QAccessible::StaticText;
    entry.ValueCaptions.assign(captions.begin(), captions.end());
    entry.Value = std::move(read);
    AccessibleControl::Register(value, std::move(entry));
    TAccessibleEvents::TellTextByName(value);
    TScreenReaderStop::Make(value);  // reached by Tab while a screen reader runs
}

void TAccessibleControl::NameByCaptions(QWidget* root)
{
    using namespace AccessibleControl;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (Controls().count(w) || (!w->accessibleName().isEmpty() && !w->property(kNamedByCaption).toBool()))
            continue;
        QString caption;
        if (const auto set = Captions().find(w); set != Captions().end()) {
            caption = ValueName(w, set->second);  // read as the user reads each
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); qobject_cast<QAbstractItemView*>(w) ||
                                                                      (button && button->text().isEmpty())) {
            caption = ReadText(BuddyOrGroupCaption(w));
        } else {
            continue;
        }
        if (caption.isEmpty() && !w->property(kNamedByCaption).toBool())
            continue;
        SetCaptionName(w, caption);
    }
}
