#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

// Offsets and ranges as assistive technology sends them: any int, negative,
// past the end or reversed. Brought into the text first, they are safe to
// compute with and to hand on to Qt.
namespace textstelle {

// The offset of a text of `laenge` characters nearest to `stelle`.
inline int im_text(int stelle, int laenge)
{
    return std::clamp(stelle, 0, laenge);
}

// Whether `stelle` is an offset of the text, its end included.
inline bool gibt_es(int stelle, int laenge)
{
    return stelle >= 0 && stelle <= laenge;
}

// The part of the text from `anfang` up to `ende`; a reversed range is empty.
struct Bereich {
    int anfang;
    int ende;
};
inline Bereich im_text(int anfang, int ende, int laenge)
{
    anfang = im_text(anfang, laenge);
    return {anfang, std::clamp(ende, anfang, laenge)};
}

}  // namespace textstelle

// The reading of an accessible object's text by offsets: whatever offset or
// range is asked for, the answer is the part of the text it falls on, or
// none, in a time that grows with the text alone. The text is one run of
// attributes.
class Zugangstext : public QAccessibleTextInterface {
public:
    virtual QString lesetext() const = 0;

    QString text(int anfang, int ende) const override
    {
        const QString ganz = lesetext();
        const auto [von, bis] = textstelle::im_text(anfang, ende, static_cast<int>(ganz.size()));
        return ganz.mid(von, bis - von);
    }
    int characterCount() const override { return static_cast<int>(lesetext().size()); }

    // Qt's own reading of the word or sentence at an offset never returns
    // at the end of the text (-1 stands for it) nor at a start that no word
    // or sentence begins (" 13"); here the item runs from the last boundary
    // of one at or before the offset to the next, and the end belongs to the
    // last item.
    QString textAtOffset(int stelle, QAccessible::TextBoundaryType grenze, int* anfang, int* ende) const override
    {
        if (grenze != QAccessible::WordBoundary && grenze != QAccessible::SentenceBoundary)
            return QAccessibleTextInterface::textAtOffset(stelle, grenze, anfang, ende);
        const QString ganz = lesetext();
        const int laenge = static_cast<int>(ganz.size());
        *anfang = *ende = -1;
        if (stelle == -1)
            stelle = laenge;
        if (laenge == 0 || !textstelle::gibt_es(stelle, laenge))
            return {};
        QTextBoundaryFinder grenzen(
            grenze == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, ganz);
        const auto an_einem_rand = [&grenzen] {
            return grenzen.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
        };
        grenzen.setPosition(std::min(stelle, laenge - 1));
        while (grenzen.position() > 0 && !an_einem_rand())
            grenzen.toPreviousBoundary();
        *anfang = static_cast<int>(grenzen.position());
        do
            grenzen.toNextBoundary();
        while (grenzen.position() < laenge && !an_einem_rand());
        *ende = static_cast<int>(grenzen.position());
        return ganz.mid(*anfang, *ende - *anfang);
    }

    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }
    void scrollToSubstring(int, int) override {}
};
