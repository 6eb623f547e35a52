#pragma once

#include <QString>
#include <initializer_list>

namespace rot {

// The translation of text under the first of contexts that has one, else text
// itself. A source file's calls of its own tr() land, in the catalogues, under
// the class or namespace each call is written in: those are its contexts.
QString translatedIn(std::initializer_list<const char *> contexts, const char *text);

} // namespace rot
