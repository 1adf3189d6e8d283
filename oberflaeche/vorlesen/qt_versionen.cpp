#include "oberflaeche/vorlesen/qt_versionen.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt 6.8 carries announcements to the screen reader itself.
void ansage_senden(QWidget* fenster, const QString& text)
{
    QAccessibleAnnouncementEvent ansage(fenster, text);
    ansage.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&ansage);
}

void ansagen_einrichten() {}

QAccessibleInterface* auswahlliste_zugang(Auswahlliste*)
{
    return nullptr;
}

QAccessibleInterface* textfeld_zugang(QLineEdit*)
{
    return nullptr;
}

#else

#include "oberflaeche/vorlesen/auswahlliste_zugang.h"
#include "oberflaeche/vorlesen/textfeld_zugang.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <utility>

namespace {

// Before Qt 6.8 an announcement is an object of the role notification that
// appears in the window, which a screen reader presents as it appears. Its
// text stands in a label inside it, as a desktop notification carries its
// body: readers speak a notification with its labels and put these on the
// braille line and in their list of messages. Each text gets objects of its
// own, complete before they are shown: a reader that reads them late reads
// the text they appeared with. Neither is named after it is made, which
// would be told as a change.
const QString ansage_name = QStringLiteral("vorlesen_ansage");
const QString ansagetext_name = QStringLiteral("vorlesen_ansagetext");

class Ansagetext : public QWidget {
public:
    Ansagetext(QWidget* ansage, QString text) : QWidget(ansage), text_(std::move(text))
    {
        setObjectName(ansagetext_name);
        setGeometry(0, 0, 1, 1);
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

class Ansage : public QWidget {
public:
    Ansage(QWidget* fenster, const QString& text) : QWidget(fenster)
    {
        setObjectName(ansage_name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        new Ansagetext(this, text);
    }
};

class AnsagetextZugang : public QAccessibleWidget {
public:
    explicit AnsagetextZugang(Ansagetext* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name ? static_cast<const Ansagetext*>(widget())->text() : QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* ansage_zugang(const QString& klasse, QObject* objekt)
{
    if (klasse != QLatin1String("QWidget"))
        return nullptr;
    if (objekt->objectName() == ansage_name)
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    if (objekt->objectName() == ansagetext_name)
        return new AnsagetextZugang(static_cast<Ansagetext*>(objekt));
    return nullptr;
}

// An object stays while a screen reader may still read it, then goes.
constexpr int ansage_lebt_ms = 3000;

}  // namespace

void ansage_senden(QWidget* fenster, const QString& text)
{
    auto* ansage = new Ansage(fenster, text);
    ansage->show();
    QTimer::singleShot(ansage_lebt_ms, ansage, &QObject::deleteLater);
}

void ansagen_einrichten()
{
    QAccessible::installFactory(ansage_zugang);
}

QAccessibleInterface* auswahlliste_zugang(Auswahlliste* liste)
{
    return new AuswahllisteZugang(liste);
}

QAccessibleInterface* textfeld_zugang(QLineEdit* feld)
{
    return new TextfeldZugang(feld);
}

#endif
