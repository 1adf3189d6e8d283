#pragma once

#include <string>
#include <string_view>

// The side effects a handler may cause outside its window. Tests install a
// recorder instead of the real implementation, so that nothing blocks on a
// modal box or reaches the desktop. Addresses go to the desktop through
// QDesktopServices, on which tests hang URL handlers of their own.
class Dienste {
public:
    enum class Symbol { keins, information };

    virtual ~Dienste() = default;

    // A modal box titled "Zeitfuchs" with OK; CR LF starts a new line.
    virtual void meldung(std::string_view text, Symbol symbol) = 0;
    virtual void zwischenablage_leeren() = 0;
    // Fails with a Fehler when the text does not reach the clipboard.
    virtual void zwischenablage_setzen(std::string_view text) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual std::string zwischenablage_text() = 0;
    // The program-wide busy pointer.
    virtual void beschaeftigt(bool an) = 0;
    // Ends the program at once.
    virtual void beenden() = 0;
};

Dienste& dienste();
// Replaces the services; nullptr returns to the real ones.
void dienste_setzen(Dienste* neue);

class DesktopDienste : public Dienste {
public:
    void meldung(std::string_view text, Symbol symbol) override;
    void zwischenablage_leeren() override;
    void zwischenablage_setzen(std::string_view text) override;
    std::string zwischenablage_text() override;
    void beschaeftigt(bool an) override;
    void beenden() override;

private:
    bool beschaeftigt_ = false;
};

// The busy pointer for as long as a piece of work runs, switched off on every
// way out of it, a failure included.
class Beschaeftigt {
public:
    Beschaeftigt() { dienste().beschaeftigt(true); }
    ~Beschaeftigt() { aus(); }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;

    void aus()
    {
        if (an_) {
            an_ = false;
            dienste().beschaeftigt(false);
        }
    }

private:
    bool an_ = true;
};
