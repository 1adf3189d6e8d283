#include "oberflaeche/vorlesen/sprechen.h"

#include "oberflaeche/vorlesen/vorlesen.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace {

// Qt 6.8 carries announcements to the screen reader itself.
void ansage_senden(QWidget* fenster, const QString& text)
{
    QAccessibleAnnouncementEvent ansage(fenster, text);
    ansage.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&ansage);
}

}  // namespace

void sprechen_einrichten() {}

bool liest_selbst()
{
    return true;
}

#else

#include <QAccessibleWidget>
#include <QTimer>

namespace {

// Before Qt 6.8 an announcement is an object of the role notification that
// appears in the window, which a screen reader speaks as it appears. Each
// text gets an object of its own, named before it is shown: a screen
// reader that reads an object late reads the text it appeared with.
const QString ansage_name = QStringLiteral("vorlesen_ansage");

class Ansage : public QWidget {
public:
    Ansage(QWidget* fenster, const QString& text) : QWidget(fenster)
    {
        setObjectName(ansage_name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        setAccessibleName(text);
    }
};

class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
};

QAccessibleInterface* ansage_zugang(const QString& klasse, QObject* objekt)
{
    const bool ansage = klasse == QLatin1String("QWidget") && objekt->objectName() == ansage_name;
    return ansage ? new AnsageZugang(static_cast<QWidget*>(objekt)) : nullptr;
}

// An object stays while a screen reader may still read it, then goes.
constexpr int ansage_lebt_ms = 3000;

void ansage_senden(QWidget* fenster, const QString& text)
{
    auto* ansage = new Ansage(fenster, text);
    ansage->show();
    QTimer::singleShot(ansage_lebt_ms, ansage, &QObject::deleteLater);
}

}  // namespace

void sprechen_einrichten()
{
    QAccessible::installFactory(ansage_zugang);
}

bool liest_selbst()
{
    return false;
}

#endif

void sprechen(QWidget* fenster, const QString& text)
{
    if (const vorlesen::Hoerer& hoerer = vorlesen::hoerer(); hoerer)
        hoerer(text);
    else if (QAccessible::isActive())
        ansage_senden(fenster, text);
}
