// The program's numbered strings: the holiday-and-saint lines (1..365), the
// On This Day texts (366..3293), the city database (3294..8749, eight
// strings a place) and the few fixed strings of the shell.  The tables are
// UTF-8 text files under resources/tables, compiled into the program.
#pragma once

#include <optional>
#include <string>

namespace kal {

// The string with that number, or nothing when there is none.
std::optional<std::string> LoadString(int id);

// Whether the place `index` of city group `group` is one of the table of
// places that keep standard time all year (standard_time_places.tsv).
bool IsStandardTimePlace(int group, int index);

}  // namespace kal
