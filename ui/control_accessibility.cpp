#include "ui/control_accessibility.h"

#include "ui/label.h"
#include "window/accessible_text.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zelk {

namespace {

// Set on a label whose click runs a handler.
constexpr char kPressableProperty[] = "zelkPressable";

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label as static text named by its caption (or by its accessible name,
// when it has one), with "Press" when its click runs a handler: the click's
// own signal, so that the window cannot tell the two apart.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->Caption();
        // A result's description goes on with its tooltip, made when asked.
        if (kind == QAccessible::Description) {
            return QString::fromStdString(DescriptionWithTooltip(QAccessibleWidget::text(kind).toStdString(),
                                                                 Label()->Tooltip().toStdString()));
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return Pressable() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && Pressable() && Label()->isEnabled() && Label()->isVisible())
            emit Label()->clicked();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TLabel* Label() const { return static_cast<TLabel*>(widget()); }
    bool Pressable() const { return Label()->property(kPressableProperty).toBool(); }
};

QAccessibleInterface* LabelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelk::TLabel") && object->isWidgetType())
        return new LabelAccessible(static_cast<TLabel*>(object));
    return nullptr;
}

}  // namespace

void InstallLabelAccessibility()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LabelAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void DescribeControls(const std::array<QWidget*, kControlCount>& controls, const Translator& language)
{
    InstallLabelAccessibility();
    for (const ControlDescription& description : Controls()) {
        QWidget* control = controls[IndexOf(description.id)];
        if (control == nullptr)
            continue;
        control->setAccessibleName(FromUtf8(AccessibleName(description.id, language)));
        control->setAccessibleDescription(FromUtf8(AccessibleDescription(description.id, language)));
        if (description.kind == ControlKind::Label)
            control->setProperty(kPressableProperty, description.handler != HandlerId::None);
    }
}

}  // namespace zelk
