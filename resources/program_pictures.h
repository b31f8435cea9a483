// The program's own pictures, drawn by the generators under tools/pictures
// and compiled in from resources/pictures, and the toolbar resource.
//
// A picture is found by its file name without the extension, compared
// without regard to case: numbered pictures are "bitmap_<number>" (the
// toolbar glyphs 500..510, the dialog buttons 1012, 3012, ...), named ones
// their name ("CLOCK2", "GrayingBitmap", "icon_1").
//
// For HiDPI screens a picture may come drawn again for a device pixel
// ratio: "bitmap_500@2x" beside "bitmap_500", likewise @1.25x, @1.5x and
// @3x, each ToDevice(size, ratio) pixels (platform/canvas.h).
#pragma once

#include <QIcon>
#include <QImage>
#include <span>
#include <string_view>

namespace kal {

// A null image when there is no such picture.
QImage ProgramBitmap(int number);
QImage ProgramBitmap(std::string_view name);

// The picture drawn for device pixel ratio `ratio`, with that ratio set on
// the image: the drawing for exactly that ratio, else the one for the next
// larger ratio, else the largest there is (the plain picture, ratio 1, when
// there is no other).
QImage ProgramBitmap(int number, double ratio);
QImage ProgramBitmap(std::string_view name, double ratio);

// The device pixel ratios that pictures are drawn for besides 1.
inline constexpr double kPictureRatios[] = {1.25, 1.5, 2, 3};

// The program's icon for the desktop: "icon_1" with its larger drawings
// ("icon_1_64", "icon_1_128") for task bars and window lists.
QIcon ProgramIcon();

// The bytes of a "ToolBarData" resource by name ("ToolBarData_1"); empty
// when there is none.
std::span<const unsigned char> ToolBarResource(std::string_view name);

}  // namespace kal
