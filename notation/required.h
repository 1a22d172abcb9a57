#pragma once

#include <utility>

namespace schriftlich {

// A member of a table with one entry per method or per country: made from a T,
// never empty, so that a table that leaves an entry out does not compile.
template <class T> struct Required {
    Required() = delete;
    Required(T value) : value(std::move(value)) {} // implicit: table entries read as plain T
    T value;
};

} // namespace schriftlich
