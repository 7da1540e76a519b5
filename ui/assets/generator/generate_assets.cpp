// zelk-generate-assets: draws the converter window's pictures.
//
//   zelk-generate-assets OUTPUT_DIR
//
// writes into OUTPUT_DIR:
//   flags.png  121 x 223, 8-bit indexed: the eleven flags behind the currency buttons
//   euro.png    28 x 29, 16 colours: the euro sign of the euro button, white key colour
//   icon.png    32 x 32, 16-colour palette plus transparency: the window icon
//   icon.svg   the same icon as scalable rectangles, for icons of any size
//
// Every pixel is computed here from integer rectangles and analytic shapes
// sampled at fixed points: no fonts, no system settings, no clock and no
// randomness, so every machine writes the same files.

#include "window/euro_glyph.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// 120 pixels per inch, the density the window is laid out for.
constexpr int kDotsPerMeter = 4724;

[[noreturn]] void Fail(const std::string& message)
{
    throw std::runtime_error(message);
}

// Turns a 32-bit picture into an 8-bit indexed one whose colour table lists the
// colours in order of first appearance (row by row), padded to tableSize
// entries with opaque black. Fails if the picture has more colours than that.
QImage ToIndexed(const QImage& picture, int tableSize)
{
    std::map<QRgb, int> indexOf;
    QList<QRgb> table;
    std::vector<int> indices;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            auto [at, added] = indexOf.try_emplace(colour, static_cast<int>(table.size()));
            if (added) {
                if (table.size() == tableSize) {
                    Fail("more than " + std::to_string(tableSize) + " colours");
                }
                table.append(colour);
            }
            indices.push_back(at->second);
        }
    }
    while (table.size() < tableSize) {
        table.append(qRgb(0, 0, 0));
    }
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(kDotsPerMeter);
    indexed.setDotsPerMeterY(kDotsPerMeter);
    auto index = indices.cbegin();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            indexed.setPixel(x, y, static_cast<uint>(*index++));
        }
    }
    return indexed;
}

void Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        Fail("cannot write " + path.toStdString());
    }
}

// ---------------------------------------------------------------------------
// The flag picture

constexpr int kFlagsWidth = 121;
constexpr int kFlagsHeight = 223;
constexpr QRgb kFlagsGround = qRgb(198, 223, 198);
constexpr QRgb kFlagShadow = qRgb(25, 28, 25);

// A flag is 35 x 23: a dark line down its left edge and along its bottom edge,
// a lighter line along its top and right edges, and a 33 x 21 field.
constexpr int kFlagWidth = 35;
constexpr int kFlagHeight = 23;
constexpr int kFieldWidth = kFlagWidth - 2;
constexpr int kFieldHeight = kFlagHeight - 2;

using Field = std::array<std::array<QRgb, kFieldWidth>, kFieldHeight>;

constexpr QRgb kWhite = qRgb(255, 255, 255);

void Fill(Field& field, int left, int top, int width, int height, QRgb colour)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            field.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) = colour;
        }
    }
}

void Put(Field& field, int x, int y, QRgb colour)
{
    Fill(field, x, y, 1, 1, colour);
}

// Stripes from the hoist to the fly; the widths add up to the field's width.
Field VerticalStripes(const std::vector<std::pair<int, QRgb>>& stripes)
{
    Field field{};
    int left = 0;
    for (const auto& [width, colour] : stripes) {
        Fill(field, left, 0, width, kFieldHeight, colour);
        left += width;
    }
    if (left != kFieldWidth) {
        Fail("vertical stripes do not fill the field");
    }
    return field;
}

// Stripes from the top down; the heights add up to the field's height.
Field HorizontalStripes(const std::vector<std::pair<int, QRgb>>& stripes)
{
    Field field{};
    int top = 0;
    for (const auto& [height, colour] : stripes) {
        Fill(field, 0, top, kFieldWidth, height, colour);
        top += height;
    }
    if (top != kFieldHeight) {
        Fail("horizontal stripes do not fill the field");
    }
    return field;
}

Field Belgium()
{
    return VerticalStripes({{11, qRgb(0, 0, 0)}, {11, qRgb(253, 218, 36)}, {11, qRgb(239, 51, 64)}});
}

Field Germany()
{
    return HorizontalStripes({{7, qRgb(0, 0, 0)}, {7, qRgb(221, 0, 0)}, {7, qRgb(255, 206, 0)}});
}

Field Spain()
{
    const QRgb red = qRgb(198, 11, 30);
    const QRgb gold = qRgb(255, 196, 0);
    Field field = HorizontalStripes({{5, red}, {11, gold}, {5, red}});
    // A small coat of arms a third of the way in: a crown over a shield
    // quartered in red and silver, each part two pixels wide or high so that
    // it survives the picture's shrinking.
    const QRgb crown = qRgb(173, 120, 20);
    const QRgb shield = qRgb(173, 21, 25);
    const QRgb silver = qRgb(210, 210, 210);
    Fill(field, 8, 6, 4, 2, crown);
    Fill(field, 8, 8, 4, 5, shield);
    Fill(field, 10, 8, 2, 2, silver);
    Fill(field, 8, 10, 2, 2, silver);
    Fill(field, 9, 13, 2, 1, shield);
    return field;
}

Field France()
{
    return VerticalStripes({{11, qRgb(0, 35, 149)}, {11, kWhite}, {11, qRgb(237, 41, 57)}});
}

Field Ireland()
{
    return VerticalStripes({{11, qRgb(22, 155, 98)}, {11, kWhite}, {11, qRgb(255, 136, 62)}});
}

Field Italy()
{
    return VerticalStripes({{11, qRgb(0, 146, 70)}, {11, kWhite}, {11, qRgb(206, 43, 55)}});
}

Field Luxembourg()
{
    return HorizontalStripes({{7, qRgb(237, 41, 57)}, {7, kWhite}, {7, qRgb(0, 161, 222)}});
}

Field Netherlands()
{
    return HorizontalStripes({{7, qRgb(174, 28, 40)}, {7, kWhite}, {7, qRgb(33, 70, 139)}});
}

Field Austria()
{
    const QRgb red = qRgb(200, 16, 46);
    return HorizontalStripes({{7, red}, {7, kWhite}, {7, red}});
}

// Green at the hoist (two fifths), red at the fly, and on the boundary the
// armillary sphere with the shield over its middle.
Field Portugal()
{
    const QRgb yellow = qRgb(255, 230, 0);
    const QRgb red = qRgb(218, 41, 28);
    const QRgb blue = qRgb(0, 40, 160);
    Field field = VerticalStripes({{13, qRgb(0, 102, 0)}, {20, qRgb(255, 0, 0)}});

    constexpr int cx = 13;
    constexpr int cy = 10;
    // The sphere: a ring two pixels wide and eleven across, so that it stays
    // a ring when the picture is shrunk by dropping rows and columns.
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > 12 && d2 <= 30) {
                Put(field, cx + dx, cy + dy, yellow);
            }
        }
    }
    // The shield: red, white inside, five blue escutcheons in a cross.
    Fill(field, cx - 2, cy - 3, 5, 6, red);
    Fill(field, cx - 1, cy + 3, 3, 1, red);
    Fill(field, cx - 1, cy - 2, 3, 4, kWhite);
    Put(field, cx, cy - 2, blue);
    Put(field, cx - 1, cy, blue);
    Put(field, cx, cy, blue);
    Put(field, cx + 1, cy, blue);
    Put(field, cx, cy + 1, blue);
    return field;
}

// White with a blue cross whose upright stands nearer the hoist.
Field Finland()
{
    const QRgb blue = qRgb(0, 47, 108);
    Field field{};
    Fill(field, 0, 0, kFieldWidth, kFieldHeight, kWhite);
    Fill(field, 0, 8, kFieldWidth, 5, blue);
    Fill(field, 10, 0, 5, kFieldHeight, blue);
    return field;
}

// Halfway between a colour and white.
QRgb Lighter(QRgb colour)
{
    const auto lift = [](int channel) { return channel + (255 - channel) / 2; };
    return qRgb(lift(qRed(colour)), lift(qGreen(colour)), lift(qBlue(colour)));
}

void DrawFlag(QImage& picture, int left, int top, const Field& field)
{
    const int right = left + kFlagWidth - 1;
    const int bottom = top + kFlagHeight - 1;
    for (int y = 0; y < kFieldHeight; ++y) {
        for (int x = 0; x < kFieldWidth; ++x) {
            const QRgb colour = field.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
            picture.setPixel(left + 1 + x, top + 1 + y, colour);
        }
    }
    // The top line lightens the field row under it, the right line the
    // column beside it; the top-right corner takes the field's corner.
    for (int x = 0; x < kFieldWidth; ++x) {
        picture.setPixel(left + 1 + x, top, Lighter(field.front().at(static_cast<std::size_t>(x))));
    }
    for (int y = 0; y < kFieldHeight; ++y) {
        picture.setPixel(right, top + 1 + y, Lighter(field.at(static_cast<std::size_t>(y)).back()));
    }
    picture.setPixel(right, top, Lighter(field.front().back()));
    for (int y = top; y <= bottom; ++y) {
        picture.setPixel(left, y, kFlagShadow);
    }
    for (int x = left; x <= right; ++x) {
        picture.setPixel(x, bottom, kFlagShadow);
    }
}

QImage FlagPicture()
{
    QImage picture(kFlagsWidth, kFlagsHeight, QImage::Format_RGB32);
    picture.fill(kFlagsGround);
    struct Placed {
        int left;
        int top;
        Field (*field)();
    };
    // Two columns stepping by 38 rows, the right one starting 19 rows higher.
    const Placed flags[] = {
        {5, 27, Belgium},     {5, 65, Germany},     {5, 103, Spain},   {5, 141, France},
        {5, 179, Ireland},    {77, 8, Italy},       {77, 46, Luxembourg}, {77, 84, Netherlands},
        {77, 122, Austria},   {77, 160, Portugal},  {77, 198, Finland},
    };
    for (const Placed& flag : flags) {
        DrawFlag(picture, flag.left, flag.top, flag.field());
    }
    return ToIndexed(picture, 256);
}

// ---------------------------------------------------------------------------
// The euro sign, 28 x 29 in its sixteen shades (window/euro_glyph.h)

QImage EuroGlyphPicture()
{
    const zelk::EuroGlyph glyph = zelk::DrawEuroGlyph(1.0);
    QImage picture(glyph.width, glyph.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int shade = 0; shade < zelk::kEuroGlyphShades; ++shade) {
        const zelk::Colour colour = zelk::EuroGlyphShade(shade);
        table.append(qRgb(colour.red, colour.green, colour.blue));
    }
    picture.setColorTable(table);
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            picture.setPixel(x, y, glyph.shades[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                                                static_cast<std::size_t>(x)]);
        }
    }
    if (picture.pixel(0, 0) != kWhite) {
        Fail("the euro glyph's key pixel is not white");
    }
    return picture;
}

// ---------------------------------------------------------------------------
// The icon: a stack of gold pieces seen from the side, slightly from above,
// with one piece standing upright at the front right.

constexpr int kIconSize = 32;

// The standard sixteen colours; the icon uses black, olive, grey, yellow and
// white.
constexpr std::array<QRgb, 16> kVgaColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr QRgb kBlack = kVgaColours[0];
constexpr QRgb kOlive = kVgaColours[3];
constexpr QRgb kGrey = kVgaColours[8];
constexpr QRgb kYellow = kVgaColours[11];
constexpr QRgb kShine = kVgaColours[15];
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

using IconPixels = std::array<std::array<QRgb, kIconSize>, kIconSize>;

double EllipseValue(double x, double y, double cx, double cy, double a, double b)
{
    const double u = (x - cx) / a;
    const double v = (y - cy) / b;
    return u * u + v * v;
}

// Paints a piece over what is already there: the pixels whose centres lie in
// its shape take its colours, and those of them next to an outside pixel
// (sideways, above or below) are its black outline.
template <typename Shape>
void DrawPiece(IconPixels& pixels, const Shape& piece)
{
    const auto in = [&](int x, int y) { return piece.Contains(x + 0.5, y + 0.5); };
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            if (!in(x, y)) {
                continue;
            }
            const bool outline = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            pixels.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) =
                outline ? kBlack : piece.Colour(x + 0.5, y + 0.5);
        }
    }
}

// A lying piece: a flat cylinder whose top face is an ellipse centred at
// (cx, top) with half-axes a and b, and whose edge is `thickness` rows high.
struct LyingPiece {
    double cx;
    double top;
    double a;
    double b;
    double thickness;

    bool InFace(double x, double y) const { return EllipseValue(x, y, cx, top, a, b) < 1.0; }

    bool Contains(double x, double y) const
    {
        if (InFace(x, y)) {
            return true;
        }
        const double u = (x - cx) / a;
        return u * u < 1.0 && y >= top && y < top + thickness + b * std::sqrt(1.0 - u * u);
    }

    QRgb Colour(double x, double y) const
    {
        const double u = (x - cx) / a;
        if (InFace(x, y)) {
            // A yellow disc inside an olive rim, with a short glint on the
            // left of its far side.
            if (EllipseValue(x, y, cx, top, a - 2.0, b - 1.0) >= 1.0) {
                return kOlive;
            }
            return (u > -0.62 && u < -0.25 && y < top - 0.3 * b) ? kShine : kYellow;
        }
        // The edge, lit from the upper left: olive, with a yellow band left
        // of the middle that has a glint in its top row, and a grey sheen
        // towards the left end.
        const double belowFace = y - (top + b * std::sqrt(std::max(0.0, 1.0 - u * u)));
        if (u > -0.75 && u < -0.15) {
            return (belowFace < 1.0 && u > -0.6 && u < -0.4) ? kShine : kYellow;
        }
        if (u <= -0.75 && u > -0.9) {
            return kGrey;
        }
        return kOlive;
    }
};

// A standing piece: a disc of radius r seen almost face on, turned so that
// its milled edge shows as a crescent `depth` pixels wide on the left.
struct StandingPiece {
    double cx;
    double cy;
    double r;
    double depth;

    bool InFace(double x, double y) const { return EllipseValue(x, y, cx, cy, r, r) < 1.0; }

    bool Contains(double x, double y) const
    {
        return InFace(x, y) || EllipseValue(x, y, cx - depth, cy, r, r) < 1.0 ||
               (x >= cx - depth && x < cx && std::abs(y - cy) < r);
    }

    QRgb Colour(double x, double y) const
    {
        if (!InFace(x, y)) {
            // The milled edge: olive and grey ridges, one per row.
            return (static_cast<int>(std::floor(y)) % 2 == 0) ? kGrey : kOlive;
        }
        // The face's own outline, where it meets the edge.
        if (!InFace(x - 1.0, y) || !InFace(x, y - 1.0) || !InFace(x, y + 1.0)) {
            return kBlack;
        }
        const double dx = x - cx;
        const double dy = y - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d >= r - 2.0) {
            return kOlive;  // the raised rim
        }
        if (d >= r - 3.0) {
            // Just inside the rim: light on the upper left, shadow on the
            // lower right.
            if (dx + dy < -0.5 * r) {
                return kShine;
            }
            if (dx + dy > 0.5 * r) {
                return kOlive;
            }
        }
        return kYellow;
    }
};

IconPixels IconDesign()
{
    IconPixels pixels{};
    for (auto& row : pixels) {
        row.fill(kClear);
    }
    // The stack, bottom piece first, each piece 4 rows above the one below
    // and a little off the straight line, as a hand would pile them.
    constexpr std::array<double, 5> kShift = {0.0, 1.0, -1.0, 0.0, 1.0};
    for (std::size_t i = 0; i < kShift.size(); ++i) {
        DrawPiece(pixels, LyingPiece{11.0 + kShift.at(i), 24.0 - 4.0 * static_cast<double>(i), 9.5, 3.5, 3.0});
    }
    DrawPiece(pixels, StandingPiece{23.0, 22.5, 8.5, 2.0});
    return pixels;
}

QImage IconImage(const IconPixels& pixels)
{
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    QList<QRgb> table;
    table.append(kClear);
    for (QRgb colour : kVgaColours) {
        table.append(colour);
    }
    icon.setColorTable(table);
    icon.setDotsPerMeterX(kDotsPerMeter);
    icon.setDotsPerMeterY(kDotsPerMeter);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb colour = pixels.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
            const auto at = std::find(table.cbegin(), table.cend(), colour);
            if (at == table.cend()) {
                Fail("the icon uses a colour outside the standard sixteen");
            }
            icon.setPixel(x, y, static_cast<uint>(at - table.cbegin()));
        }
    }
    return icon;
}

// The icon as rectangles, one for each horizontal run of a colour, runs
// repeated in the rows below merged into one taller rectangle, so that it
// scales to any size with the same pixels.
QByteArray IconSvg(const IconPixels& pixels)
{
    struct Block {
        int x;
        int y;
        int width;
        int height;
        QRgb colour;
    };
    std::vector<Block> blocks;
    std::vector<std::size_t> open;  // blocks that reach the row above
    for (int y = 0; y < kIconSize; ++y) {
        const auto& row = pixels.at(static_cast<std::size_t>(y));
        std::vector<std::size_t> reaching;
        int x = 0;
        while (x < kIconSize) {
            const QRgb colour = row.at(static_cast<std::size_t>(x));
            int end = x + 1;
            while (end < kIconSize && row.at(static_cast<std::size_t>(end)) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                const auto above = std::find_if(open.cbegin(), open.cend(), [&](std::size_t i) {
                    const Block& b = blocks.at(i);
                    return b.x == x && b.width == end - x && b.colour == colour;
                });
                if (above != open.cend()) {
                    ++blocks.at(*above).height;
                    reaching.push_back(*above);
                } else {
                    blocks.push_back(Block{x, y, end - x, 1, colour});
                    reaching.push_back(blocks.size() - 1);
                }
            }
            x = end;
        }
        open = std::move(reaching);
    }
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\" "
           "shape-rendering=\"crispEdges\">\n";
    for (const Block& b : blocks) {
        svg += "<rect x=\"" + QByteArray::number(b.x) + "\" y=\"" + QByteArray::number(b.y) + "\" width=\"" +
               QByteArray::number(b.width) + "\" height=\"" + QByteArray::number(b.height) + "\" fill=\"" +
               QColor(b.colour).name().toLatin1() + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size()) {
        Fail("cannot write " + path.toStdString());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // A warning from Qt means a pixel or a file did not come out as drawn.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        std::fprintf(stderr, "zelk-generate-assets: %s\n", qPrintable(message));
        if (type != QtDebugMsg && type != QtInfoMsg) {
            std::exit(1);
        }
    });
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelk-generate-assets OUTPUT_DIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    try {
        Save(FlagPicture(), folder + "flags.png");
        Save(EuroGlyphPicture(), folder + "euro.png");
        const IconPixels icon = IconDesign();
        Save(IconImage(icon), folder + "icon.png");
        WriteFile(folder + "icon.svg", IconSvg(icon));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zelk-generate-assets: %s\n", error.what());
        return 1;
    }
    return 0;
}
