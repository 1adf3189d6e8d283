#pragma once

#include <QFrame>
#include <cstdint>

// The look of a control that shows a caption, a label or a cell of a grid:
// its background, the colour of its text and its single border. Until a
// background is set, the control shows that of its window or frame, the
// light grey face.
void setze_hintergrund(QWidget& steuerelement, std::uint32_t rgb);
void setze_textfarbe(QWidget& steuerelement, std::uint32_t rgb);
void setze_rahmen(QFrame& steuerelement, bool einfach);
bool hat_rahmen(const QFrame& steuerelement);
