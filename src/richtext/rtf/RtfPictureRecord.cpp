/*
 * Gathers the properties of a picture while its control words are read, and turns them into a
 * document picture at the end. Words may come in any order, since applyWord only stores values and
 * picture() does the weighing: the data's own signature and size come before what the words claim,
 * and a goal size before the extent.
 */
#include "richtext/rtf/RtfPictureRecord.h"

#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfParameter.h"

#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {

constexpr int MaxTwips = 63360; // 44 inches
constexpr int DefaultTwips = 1440;

int clampedTwips(double twips) {
    // Written as a negation so that NaN is caught too. Zero tells picture() that there is no
    // usable size.
    if (!(twips >= 1))
        return 0;
    return int(std::lround(std::min<double>(twips, MaxTwips)));
}

} // namespace

void RtfPictureRecord::applyWord(RtfControlWord::Word word, bool has, int value) {
    using Word = RtfControlWord::Word;
    switch (word) {
    case Word::Pngblip:
        kind = "png";
        break;
    case Word::Jpegblip:
        kind = "jpeg";
        break;
    case Word::Emfblip:
        kind = "emfblip";
        break;
    case Word::Macpict:
        kind = "macpict";
        break;
    case Word::Wmetafile:
    case Word::Pmmetafile:
    case Word::Dibitmap:
    case Word::Wbitmap:
        kind = word == Word::Wmetafile    ? "wmetafile"
               : word == Word::Pmmetafile ? "pmmetafile"
               : word == Word::Dibitmap   ? "dibitmap"
                                          : "wbitmap";
        // The number becomes part of the name: \wmetafile8 gives "wmetafile8", and without a
        // number it ends in 0.
        kind += QByteArray::number(RtfParameter::bounded(has, value, 0, 99));
        break;
    case Word::Picw:
        pixelWidth = RtfParameter::bounded(has, value, 0, 1000000);
        break;
    case Word::Pich:
        pixelHeight = RtfParameter::bounded(has, value, 0, 1000000);
        break;
    case Word::Picwgoal:
        goalWidth = RtfParameter::bounded(has, value, 0, 1000000);
        break;
    case Word::Pichgoal:
        goalHeight = RtfParameter::bounded(has, value, 0, 1000000);
        break;
    case Word::Picscalex:
        // A missing scale means 100 percent, while an explicit 0 is raised to 1 so that the side
        // does not vanish.
        scaleX = RtfParameter::bounded(has, value, 1, 10000, 100);
        break;
    case Word::Picscaley:
        scaleY = RtfParameter::bounded(has, value, 1, 10000, 100);
        break;
    default:
        break;
    }
}

DocumentPicture RtfPictureRecord::picture() const {
    DocumentPicture picture;
    picture.link = link;
    // Raw binary data wins over hex digits when both were collected.
    picture.data = binary.isEmpty() ? QByteArray::fromHex(hex) : binary;
    picture.format = DocumentPicture::bitmapFormat(picture.data);
    // The bytes decide, not the control word: whatever is not recognised as a bitmap is measured
    // as a metafile.
    const bool metafile = picture.format.isEmpty();
    if (metafile)
        picture.format = kind.isEmpty() ? QByteArray("wmetafile8") : kind;

    QSize pixels(pixelWidth, pixelHeight);
    if (!metafile) {
        // The size in the bitmap's header replaces \picw and \pich, which serve only when it
        // cannot be read.
        const QSize header = DocumentPicture::pixelSize(picture.data);
        if (header.isValid())
            pixels = header;
    }
    auto side = [&](int goal, int pixelsOrExtent, int scale) {
        const double factor = std::clamp(scale, 1, 10000) / 100.0;
        // A goal is already in twips: 2880 at 50 percent gives 1440. Without one, a metafile
        // extent of 2540 at 100 percent also gives 1440, one inch.
        if (goal > 0)
            return clampedTwips(goal * factor);
        // A metafile's extent is in hundredths of a millimetre, a bitmap's in 96-DPI pixels.
        const double twips = metafile ? pixelsOrExtent * 1440.0 / 2540.0
                                      : double(pixelsOrExtent) * TextUnits::TwipsPerUnit;
        return clampedTwips(twips * factor);
    };
    picture.width = side(goalWidth, pixels.width(), scaleX);
    picture.height = side(goalHeight, pixels.height(), scaleY);
    // Each side falls back to one inch by itself, so a known height is kept when the width is
    // missing.
    if (picture.width == 0)
        picture.width = DefaultTwips;
    if (picture.height == 0)
        picture.height = DefaultTwips;
    return picture;
}

} // namespace corvalith
