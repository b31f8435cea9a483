// The daylight-saving countries: the DstCountry values 0..27 that the city
// table, the location file and the settings share, their labels and the
// radio buttons of the "Daylight Saving Time" dialog that stand for them.
// Plain C++ without Qt; the dialog is dst_dialog_ui.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kal {

inline constexpr char kDstDialogName[] = "DST";
inline constexpr char kDstDialogCaption[] = "Daylight Saving Time";
inline constexpr char kDstDialogPrompt[] = "Select your Daylight Saving Time Country from those below.";
inline constexpr char kDstGroupTitle[] = "Country";
inline constexpr int kFirstDstButton = 917;
inline constexpr int kDstButtonCount = 28;
inline constexpr int kWorldDstCountry = 8;

struct DstCountryEntry {
  int value;   // DstCountry
  int button;  // 917..944
  std::string_view label;
};

// The 28 countries in button order, which is the labels' alphabetical
// order ("Algeria" 917 ... "World" 944).
std::span<const DstCountryEntry> DstCountriesByButton();

// The button of a DstCountry value; 0 for a value outside 0..27.
int DstCountryButton(int value);
std::string_view DstCountryLabel(int value);

// The dialog's transfer data: bit k stands for button 917 + k.
using DstButtonSet = std::uint32_t;
DstButtonSet DstButtonsOf(int value);
// The value of the first set bit in button order; World (8) when none is.
int DstCountryOfButtons(DstButtonSet buttons);

}  // namespace kal
