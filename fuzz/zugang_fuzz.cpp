// The program's windows as an assistive tool drives them, for any input
// bytes: each input builds the main window and the about window on the
// offscreen platform with accessibility on, then makes the calls the bytes
// spell on the accessible objects reachable from them, the text, editable
// text, value and action interfaces, children and relations, as the
// platform's bridge would make them. Crashes, sanitizer reports and hangs
// are the faults; a text object of the program's own that answers outside its
// text is one too.

#include "datum/datumstext.h"
#include "datum/heute.h"
#include "haupt_form/zeitfuchs_haupt_form.h"
#include "info_fenster/zeitfuchs_info_form.h"
#include "oberflaeche/fenster/aussehen.h"
#include "oberflaeche/vorlesen/vorlesen.h"
#include "oberflaeche/vorlesen/zugangstext.h"
#include "tests/gemeinsam/aufzeichnende_dienste.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The input, read front to back; past its end every read gives zeros.
class Leser {
public:
    Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}

    bool leer() const { return rest_ == 0; }
    std::uint8_t byte()
    {
        if (rest_ == 0)
            return 0;
        --rest_;
        return *daten_++;
    }
    std::uint32_t wort()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | byte();
        return w;
    }
    // Mostly the values at the ends of int and of a short text.
    int zahl()
    {
        switch (byte() % 8) {
        case 0: return INT_MIN;
        case 1: return INT_MAX;
        case 2: return -1;
        case 3: return -2;
        case 4: return static_cast<int>(wort());
        default: return byte() % 40 - 4;
        }
    }
    double wert()
    {
        switch (byte() % 6) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return 1e300;
        case 4: {
            const std::uint64_t bits = (std::uint64_t{wort()} << 32) | wort();
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        default: return zahl();
        }
    }
    // UTF-16 units of any value, lone surrogates and line breaks included;
    // now and then one far longer than any box holds.
    QString text()
    {
        const int laenge = byte() % 24;
        if (laenge == 23)
            return QString(100000, QChar(u'9'));
        QString text;
        for (int i = 0; i < laenge; ++i)
            text += QChar(static_cast<char16_t>((byte() << 8) | byte()));
        return text;
    }
    QVariant variante()
    {
        switch (byte() % 4) {
        case 0: return {};
        case 1: return text();
        case 2: return zahl();
        default: return wert();
        }
    }
    QAccessible::TextBoundaryType grenze()
    {
        return static_cast<QAccessible::TextBoundaryType>(byte() % (QAccessible::NoBoundary + 1));
    }
    QAccessible::Text textart() { return static_cast<QAccessible::Text>(byte() % (QAccessible::DebugDescription + 1)); }

private:
    const std::uint8_t* daten_;
    std::size_t rest_;
};

void verletzt(const char* eigenschaft)
{
    std::fprintf(stderr, "broken: %s\n", eigenschaft);
    std::abort();
}

// Every object reachable from the visible windows, a bounded number.
std::vector<QAccessibleInterface*> alle_zugaenge()
{
    std::vector<QAccessibleInterface*> zugaenge;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible())
            if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(fenster))
                zugaenge.push_back(zugang);
    for (std::size_t i = 0; i < zugaenge.size() && zugaenge.size() < 3000; ++i)
        for (int k = 0; k < zugaenge[i]->childCount() && k < 200; ++k)
            if (QAccessibleInterface* kind = zugaenge[i]->child(k))
                zugaenge.push_back(kind);
    return zugaenge;
}

// What the program's own text objects promise of a part they read.
void pruefe_teil(QAccessibleTextInterface* text, const QString& teil, int anfang, int ende)
{
    if (dynamic_cast<Zugangstext*>(text) == nullptr || teil.isEmpty())
        return;
    const int laenge = text->characterCount();
    if (anfang < 0 || anfang > ende || ende > laenge || teil != text->text(anfang, ende))
        verletzt("a read part is not the text between its ends");
}

void text_aufrufen(QAccessibleTextInterface* text, Leser& leser)
{
    int anfang = 0;
    int ende = 0;
    switch (leser.byte() % 14) {
    case 0: {
        const int a = leser.zahl();
        const int b = leser.zahl();
        const QString teil = text->text(a, b);
        if (dynamic_cast<Zugangstext*>(text) != nullptr && teil.size() > text->characterCount())
            verletzt("a range read gives more than the text");
        break;
    }
    case 1: {
        const QString teil = text->textBeforeOffset(leser.zahl(), leser.grenze(), &anfang, &ende);
        pruefe_teil(text, teil, anfang, ende);
        break;
    }
    case 2: {
        const QString teil = text->textAtOffset(leser.zahl(), leser.grenze(), &anfang, &ende);
        pruefe_teil(text, teil, anfang, ende);
        break;
    }
    case 3: {
        const QString teil = text->textAfterOffset(leser.zahl(), leser.grenze(), &anfang, &ende);
        pruefe_teil(text, teil, anfang, ende);
        break;
    }
    case 4: text->characterRect(leser.zahl()); break;
    case 5: text->offsetAtPoint(QPoint(leser.zahl(), leser.zahl())); break;
    case 6: text->selection(leser.zahl(), &anfang, &ende); break;
    case 7: text->setSelection(leser.zahl(), leser.zahl(), leser.zahl()); break;
    case 8: text->addSelection(leser.zahl(), leser.zahl()); break;
    case 9: text->removeSelection(leser.zahl()); break;
    case 10: text->setCursorPosition(leser.zahl()); break;
    case 11: text->attributes(leser.zahl(), &anfang, &ende); break;
    case 12: text->scrollToSubstring(leser.zahl(), leser.zahl()); break;
    default: text->cursorPosition(); text->selectionCount(); break;
    }
}

void bearbeiten(QAccessibleEditableTextInterface* text, Leser& leser)
{
    switch (leser.byte() % 3) {
    case 0: text->deleteText(leser.zahl(), leser.zahl()); break;
    case 1: text->insertText(leser.zahl(), leser.text()); break;
    default: text->replaceText(leser.zahl(), leser.zahl(), leser.text()); break;
    }
}

void wert_aufrufen(QAccessibleValueInterface* wert, Leser& leser)
{
    if (leser.byte() % 2 == 0)
        wert->setCurrentValue(leser.variante());
    wert->currentValue();
    wert->minimumValue();
    wert->maximumValue();
    wert->minimumStepSize();
}

void handeln(QAccessibleActionInterface* aktionen, Leser& leser)
{
    const QStringList namen = aktionen->actionNames();
    const QString name = namen.isEmpty() || leser.byte() % 8 == 0 ? leser.text() : namen[leser.byte() % namen.size()];
    aktionen->localizedActionName(name);
    aktionen->localizedActionDescription(name);
    aktionen->keyBindingsForAction(name);
    aktionen->doAction(name);
}

void aufrufen(const std::vector<QAccessibleInterface*>& zugaenge, Leser& leser)
{
    QAccessibleInterface* zugang = zugaenge[leser.byte() % zugaenge.size()];
    if (!zugang->isValid())
        return;
    switch (leser.byte() % 12) {
    case 0:
        if (QAccessibleTextInterface* text = zugang->textInterface())
            text_aufrufen(text, leser);
        break;
    case 1:
        if (QAccessibleEditableTextInterface* text = zugang->editableTextInterface())
            bearbeiten(text, leser);
        break;
    case 2:
        if (QAccessibleValueInterface* wert = zugang->valueInterface())
            wert_aufrufen(wert, leser);
        break;
    case 3:
        if (QAccessibleActionInterface* aktionen = zugang->actionInterface())
            handeln(aktionen, leser);
        break;
    case 4:
        // The bridge asks for no child before the first; Qt's own widgets
        // take no such index.
        if (const int index = leser.zahl(); index >= 0)
            zugang->child(index);
        break;
    case 5: zugang->childAt(leser.zahl(), leser.zahl()); break;
    case 6: zugang->indexOfChild(zugaenge[leser.byte() % zugaenge.size()]); break;
    case 7: zugang->relations(QAccessible::Relation::fromInt(static_cast<int>(leser.wort()))); break;
    case 8: zugang->setText(leser.textart(), leser.text()); break;
    case 9: zugang->text(leser.textart()); break;
    case 10:
        zugang->focusChild();
        zugang->parent();
        zugang->rect();
        zugang->state();
        zugang->role();
        zugang->childCount();
        break;
    default:
        // What the calls posted runs, as it would between two calls.
        QCoreApplication::processEvents();
        break;
    }
}

// Reads what an event names, as the platform's bridge reads it.
void ereignis_lesen(QAccessibleEvent* ereignis)
{
    if (QAccessibleInterface* zugang = ereignis->accessibleInterface()) {
        zugang->text(QAccessible::Name);
        zugang->state();
        zugang->parent();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Left for the end of the process: destroyed among the statics at exit,
    // it would find Qt's own gone.
    auto* anwendung = new QApplication(*argc, *argv);
    aussehen_einrichten(*anwendung);
    vorlesen::einrichten();
    static AufzeichnendeDienste dienste;
    heute_festlegen(datum_aus_text("31.05.2001"));
    QAccessible::installUpdateHandler(ereignis_lesen);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // A modal window that a press opened is closed in its own event loop,
    // which would otherwise wait for a person.
    static QTimer modal_schliessen;
    QObject::connect(&modal_schliessen, &QTimer::timeout, anwendung, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    modal_schliessen.start(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Leser leser(daten, groesse);
    {
        auto form = std::make_unique<Zeitfuchs_Haupt_Form>();
        form->zeigen();
        Zeitfuchs_Info_Form info(form.get());
        info.show();
        for (int aufrufe = 0; !leser.leer() && aufrufe < 64; ++aufrufe) {
            const auto zugaenge = alle_zugaenge();
            if (zugaenge.empty())
                break;
            aufrufen(zugaenge, leser);
        }
    }
    QCoreApplication::processEvents();
    return 0;
}
