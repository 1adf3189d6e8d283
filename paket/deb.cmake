# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeitfuchs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quellwerk)
set(CPACK_PACKAGE_CONTACT "Quellwerk <info@quellwerk.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.quellwerk.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar and date calculator (Kalender und Datumsrechner)")
set(CPACK_PACKAGE_DESCRIPTION [[
Zeitfuchs shows one month at a time as a grid with ISO week numbers. It
finds the date a number of days after or before a given day, counts the days
between two dates dragged from the calendar, searches for the next or
previous Friday the 13th or any other day of the month on a chosen weekday,
and copies the selected date to the clipboard. The interface is in German.

Zeitfuchs zeigt jeweils einen Monat als Raster mit Kalenderwochen. Es findet
das Datum eine Anzahl Tage nach oder vor einem Tag, zählt die Tage zwischen
zwei aus dem Kalender gezogenen Daten, sucht den nächsten oder letzten
Freitag, den 13., oder jeden anderen Monatstag an einem gewählten Wochentag
und kopiert das gewählte Datum in die Zwischenablage.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a linked library, so dpkg-shlibdeps cannot see it: the program asks
# for its faces by the Liberation names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

include(CPack)
