#pragma once

class QApplication;

// Style, palette and fonts for every window of the program.
void aussehen_einrichten(QApplication& anwendung);
