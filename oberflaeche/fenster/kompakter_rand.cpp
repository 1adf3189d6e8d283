#include "oberflaeche/fenster/kompakter_rand.h"

#include <QEvent>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace {

// The mark is the control's own, so that nothing outside it must be kept in
// step with the controls the program shows, hides or deletes.
constexpr char marke[] = "jenseits_des_kompakten_randes";

// Watches a marked control and takes the mark away as soon as anyone shows
// or hides it: either way the program has taken it over.
class Markenwaechter : public QObject {
public:
    explicit Markenwaechter(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent) {
            objekt->setProperty(marke, QVariant());
            objekt->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

QRect ort_in(const QWidget* innen, const QWidget* w)
{
    return {w->mapTo(innen, QPoint(0, 0)), w->size()};
}

void diesseits_zeigen(QWidget* innen, const QRect& flaeche)
{
    for (QWidget* w : innen->findChildren<QWidget*>())
        if (kompakter_rand::verborgen(w) && flaeche.intersects(ort_in(innen, w)))
            w->show();
}

// A control wholly outside is hidden with everything in it; one that reaches
// over the edge stays, and its own controls are looked at.
void jenseits_verbergen(QWidget* innen, QWidget* eltern, const QRect& flaeche)
{
    for (QWidget* kind : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isWindow() || kind->isHidden())
            continue;
        const QRect ort = ort_in(innen, kind);
        if (!flaeche.intersects(ort)) {
            kind->hide();
            // Qt ignores a hide of a control hidden on purpose, so the
            // program's own hide would pass unseen; hidden by the edge, it
            // counts as hidden by no one.
            kind->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
            kind->setProperty(marke, true);
            new Markenwaechter(kind);
        } else if (!flaeche.contains(ort)) {
            jenseits_verbergen(innen, kind, flaeche);
        }
    }
}

}  // namespace

namespace kompakter_rand {

void ziehen(QWidget* innen, const QRect& flaeche)
{
    diesseits_zeigen(innen, flaeche);
    jenseits_verbergen(innen, innen, flaeche);
}

bool verborgen(const QWidget* w)
{
    return w->property(marke).toBool();
}

// Qt hands the focus on itself only while the window is active.
void fokus_weitergeben(QWidget* fenster, QWidget* bisheriger_fokus)
{
    if (bisheriger_fokus == nullptr || bisheriger_fokus->isVisibleTo(fenster))
        return;
    for (QWidget* w = bisheriger_fokus->nextInFocusChain(); w != bisheriger_fokus; w = w->nextInFocusChain())
        if (w->window() == fenster && w->isVisibleTo(fenster) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace kompakter_rand
