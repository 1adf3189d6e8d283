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

void Zugangsereignisse::empfangen(QAccessibleEvent* ereignis)
{
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (laufende == nullptr || zugang == nullptr)
        return;
    const bool eigenes_objekt = ereignis->object() != nullptr && ereignis->child() < 0;
    const QString quelle = eigenes_objekt ? ereignis->object()->objectName() : zugang->text(QAccessible::Name);
    laufende->ereignisse.push_back({ereignis->type(), quelle.toStdString()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (ereignis->type() == QAccessible::Announcement)
        laufende->ansagen.push_back(static_cast<QAccessibleAnnouncementEvent*>(ereignis)->message().toStdString());
#else
    // Before Qt 6.8 an announcement is an object of the role notification that appears.
    if (ereignis->type() == QAccessible::ObjectShow && zugang->role() == QAccessible::Notification)
        laufende->ansagen.push_back(zugang->text(QAccessible::Name).toStdString());
#endif
}
