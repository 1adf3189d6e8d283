#pragma once

class QRect;
class QWidget;

// The edge of a client area made smaller than its layout: what lies wholly
// beyond it is hidden, so that it takes no focus and is not reported as
// showing; a larger area shows it again.
namespace kompakter_rand {

// Hides the controls of `innen` that lie wholly outside `flaeche`, and shows
// those that the edge hid before and that now lie within it.
void ziehen(QWidget* innen, const QRect& flaeche);

// Whether the edge hid this control and will show it again. A control that
// the program shows or hides itself in between is no longer the edge's:
// hidden by then, it stays hidden when the area grows.
bool verborgen(const QWidget* w);

// The focus must not stay on a control the edge hid: from
// `bisheriger_fokus`, the control that had it before the edge moved, it goes
// on to the next one in the tab order of `fenster` that can still take it.
void fokus_weitergeben(QWidget* fenster, QWidget* bisheriger_fokus);

}  // namespace kompakter_rand
