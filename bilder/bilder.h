#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so that they stay sharp at any scale.
namespace bilder {
// The fox head of the windows and the launcher, 16 to 256 pixels.
QIcon fenstersymbol();
// The maker's logo, 105 × 58 pixels.
QPixmap logo();
// Pointers over links, 32 × 32: an envelope for e-mail, a pointing hand for
// web addresses.
QCursor briefzeiger();
QCursor handzeiger();
// What a day cell shows while it is dragged: a small calendar sheet.
QPixmap ziehsymbol();
}  // namespace bilder
