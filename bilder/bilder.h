#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code so that they stay sharp at any scale.
namespace bilder {
QIcon fenstersymbol();
QPixmap ziehsymbol();
}  // namespace bilder
