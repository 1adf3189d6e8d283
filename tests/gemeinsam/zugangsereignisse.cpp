#include "zugangsereignisse.h"

#include <QAccessibleInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

Zugangsereignisse* laufende = nullptr;

void bildschirmleser(bool an)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(an);
}

}  // namespace

Zugangsereignisse::Zugangsereignisse() : vorher_(QAccessible::installUpdateHandler(&empfangen))
{
    laufende = this;
    bildschirmleser(true);
}

Zugangsereignisse::~Zugangsereignisse()
{
    bildschirmleser(false);
    laufende = nullptr;
    QAccessible::installUpdateHandler(vorher_);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Before Qt 6.8 an announcement is an object of the role notification that
// appears, with its text in a label inside, which appears with it.
bool ist_ansage(const QAccessibleInterface* zugang)
{
    return zugang != nullptr && zugang->role() == QAccessible::Notification;
}

}  // namespace
#endif

// Announcements are kept apart from the other events: how many events one
// takes is Qt's matter.
void Zugangsereignisse::empfangen(QAccessibleEvent* ereignis)
{
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (laufende == nullptr || zugang == nullptr)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (ereignis->type() == QAccessible::Announcement) {
        laufende->ansagen.push_back(static_cast<QAccessibleAnnouncementEvent*>(ereignis)->message().toStdString());
        return;
    }
#else
    if (ereignis->type() == QAccessible::ObjectShow && ist_ansage(zugang)) {
        laufende->ansagen.push_back(zugang->child(0)->text(QAccessible::Name).toStdString());
        return;
    }
    if (ist_ansage(zugang->parent()))
        return;
#endif
    const bool eigenes_objekt = ereignis->object() != nullptr && ereignis->child() < 0;
    const QString quelle = eigenes_objekt ? ereignis->object()->objectName() : zugang->text(QAccessible::Name);
    laufende->ereignisse.push_back({ereignis->type(), quelle.toStdString()});
}
