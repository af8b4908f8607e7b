#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace quorlen {

enum class Face { TimesNewRoman, MsSansSerif, SmallFonts };

struct Font {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    bool bold = true;

    /// At 96 logical pixels to the inch, times `scale`. A Liberation face stands in for one that is absent.
    QFont toQFont(double scale = 1) const;
};

/// A caption broken into lines at its blanks, in the largest size up to the wanted one in which it fits.
struct FittedCaption {
    QFont font;
    QStringList lines;
};

/// `flags` is 0, or Qt::TextShowMnemonic where "&" marks an access key.
FittedCaption fitCaption(const QString& text, const QFont& wanted, QSizeF room, int flags = 0);

/// Draws the caption fitted and centred in the area, in the painter's pen.
void drawCaption(QPainter& painter, const QRectF& area, const QString& text, const QFont& wanted,
                 int flags = 0);

} // namespace quorlen
