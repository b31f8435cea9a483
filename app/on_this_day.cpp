#include "app/on_this_day.h"

#include "app/settings.h"
#include "location/city_database.h"
#include "resources/string_table.h"
#include "views/text_format.h"

namespace kal {

OnThisDayTexts OnThisDayOf(int day, int month, int year, CalendarMode mode, const StringSource &source) {
  OnThisDayTexts texts;
  texts.date = LeadingCharacters(std::to_string(day) + " " + MonthName(month), kOnThisDayDateLimit);
  const int block = OnThisDayBlock(day, month, year, mode);
  auto text = [&source](int id) { return LeadingCharacters(source(id).value_or(std::string()), kOnThisDayTextLimit); };
  for (int i = 0; i < kOnThisDayEntries; ++i) {
    texts.events[i] = text(block + i);
    texts.births[i] = text(block + kOnThisDayEntries + i);
  }
  return texts;
}

OnThisDayTexts OnThisDayOf(int day, int month, int year, CalendarMode mode) {
  return OnThisDayOf(day, month, year, mode, LoadString);
}

std::string OnThisDayClipboardText(const OnThisDayTexts &texts) {
  std::string text = texts.date + "\r\n\rOn This Day\r";
  for (const std::string &event : texts.events) text += event + "\r";
  text += "\n\rBorn This Day";
  for (const std::string &birth : texts.births) text += "\r" + birth;
  return text + "\r\r";
}

std::string SettingsFileZoneText(std::string_view content, const std::string &before) {
  Settings previous;
  previous.ZoneText = before;
  return ParseSettingsFile(content, previous).ZoneText;
}

}  // namespace kal
