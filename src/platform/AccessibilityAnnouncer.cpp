#include "platform/AccessibilityAnnouncer.h"

#include "platform/SharedInstance.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QPointer>

namespace lumrik {
namespace {

// The object an announcement is raised on; its accessible name is the text being announced.
class AnnouncementObject final : public QObject {
public:
    QString text;
};

class AnnouncementAccessible final : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(AnnouncementObject* object) : QAccessibleObject(object) {}
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        const auto* announcement = static_cast<const AnnouncementObject*>(object());
        return kind == QAccessible::Name || kind == QAccessible::Description ? announcement->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object)
{
    if (auto* announcement = dynamic_cast<AnnouncementObject*>(object))
        return new AnnouncementAccessible(announcement);
    return nullptr;
}

class QtAccessibilityAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString& text) override
    {
        auto* app = QCoreApplication::instance();
        if (!app)
            return;
        if (!m_object) {
            QAccessible::installFactory(announcementFactory);
            m_object = new AnnouncementObject;
            m_object->setParent(app);
        }
        if (!QAccessible::isActive()) {
            m_object->text = text;
            return;
        }
        QAccessibleEvent hidden(m_object.data(), QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        m_object->text = text;
        QAccessibleEvent alert(m_object.data(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QAccessibleEvent shown(m_object.data(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QPointer<AnnouncementObject> m_object;
};

} // namespace

AccessibilityAnnouncer& AccessibilityAnnouncer::shared()
{
    return sharedInstance<QtAccessibilityAnnouncer>();
}

} // namespace lumrik
