#include "location/dst_country.h"

#include <array>

namespace kal {
namespace {

constexpr std::array<DstCountryEntry, kDstButtonCount> kCountries{{
    {26, 917, "Algeria"},    {9, 918, "Australia"},     {27, 919, "Brazil"},   {7, 920, "Canada"},
    {22, 921, "Caribbean"},  {16, 922, "Chile"},        {21, 923, "China"},    {17, 924, "Cuba"},
    {11, 925, "Egypt"},      {4, 926, "Eire"},          {0, 927, "England"},   {6, 928, "Europe"},
    {24, 929, "Iran"},       {12, 930, "Iraq"},         {25, 931, "Israel"},   {23, 932, "Jordan"},
    {14, 933, "Lebanon"},    {18, 934, "Mexico"},       {15, 935, "Mongolia"}, {3, 936, "N. Ireland"},
    {10, 937, "New Zealand"}, {20, 938, "Paraguay"},    {2, 939, "Scotland"},  {13, 940, "Syria"},
    {19, 941, "Tunisia"},    {5, 942, "U.S.A."},        {1, 943, "Wales"},     {8, 944, "World"},
}};

const DstCountryEntry *EntryOf(int value) {
  for (const DstCountryEntry &entry : kCountries) {
    if (entry.value == value) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const DstCountryEntry> DstCountriesByButton() { return kCountries; }

int DstCountryButton(int value) {
  const DstCountryEntry *entry = EntryOf(value);
  return entry != nullptr ? entry->button : 0;
}

std::string_view DstCountryLabel(int value) {
  const DstCountryEntry *entry = EntryOf(value);
  return entry != nullptr ? entry->label : std::string_view();
}

DstButtonSet DstButtonsOf(int value) {
  const int button = DstCountryButton(value);
  return button != 0 ? DstButtonSet{1} << (button - kFirstDstButton) : 0;
}

int DstCountryOfButtons(DstButtonSet buttons) {
  for (int k = 0; k < kDstButtonCount; ++k) {
    if ((buttons >> k) & 1) return kCountries[static_cast<std::size_t>(k)].value;
  }
  return kWorldDstCountry;
}

}  // namespace kal
