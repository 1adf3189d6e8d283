#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// A row of a table of cases: a row's struct derives from Fall, so that its
// first value is the case's name ({"Left on the year bar", ...}). gtest shows
// a row by that name and, with NachFall, names its test after it.
struct Fall {
    const char* fall;
};

inline std::ostream& operator<<(std::ostream& aus, const Fall& zeile)
{
    return aus << zeile.fall;
}

// Names a row's test after its case; gtest allows letters, digits and "_".
struct NachFall {
    template <class Zeile>
    std::string operator()(const ::testing::TestParamInfo<Zeile>& zeile) const
    {
        std::string name = zeile.param.fall;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

// The fixture of a table whose rows are `Zeile`, on the fixture `Basis`.
template <class Zeile, class Basis = ::testing::Test>
class Tabelle : public Basis, public ::testing::WithParamInterface<Zeile> {};
