#pragma once

// What assistive technology receives, seen in the test's own process: Qt's
// accessibility turned on as a screen reader turns it on, and its events
// caught by a test-only update handler, as Qt's own accessibility tests do.
#include <QAccessible>
#include <string>
#include <vector>

class Zugangsereignisse {
public:
    struct Ereignis {
        QAccessible::Event art;
        // The source's object name; for an item without an object of its own, its name.
        std::string quelle;
    };

    Zugangsereignisse();
    ~Zugangsereignisse();
    Zugangsereignisse(const Zugangsereignisse&) = delete;
    Zugangsereignisse& operator=(const Zugangsereignisse&) = delete;

    // The events other than announcements.
    std::vector<Ereignis> ereignisse;
    // The announcements' texts, in order.
    std::vector<std::string> ansagen;

private:
    static void empfangen(QAccessibleEvent* ereignis);

    QAccessible::UpdateHandler vorher_;
};
