// A platform plugin that Qt finds by its key but cannot use: it creates no
// platform integration.
#include <QObject>

class KaputtePlattform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                      "kaputte_plattform.json")
};

#include "kaputte_plattform.moc"
