#pragma once

#include "platform/Artwork.h"
#include "platform/Colour.h"

/// The artwork that is painted in code. Each function is an Artwork.
namespace quorlen::picture {

/// Blue marble, dark enough for white text.
void marble(QPainter& painter, const QRectF& area);

/// The same stone, pale enough for black text.
void paleMarble(QPainter& painter, const QRectF& area);

/// A voice as glowing waves on a night-blue ground, under the program's emblem. It shows no text.
void splash(QPainter& painter, const QRectF& area);

/// The same waves under the program's name.
void wordmark(QPainter& painter, const QRectF& area);

/// The main window's panel: marble with the wells, titles, sockets and plates of its controls.
void panel(QPainter& painter, const QRectF& area);

Artwork plain(ColourValue fill);
Artwork lamp(ColourValue fill);

/// The largest square in the middle of the area, so that a round thing stays round in a stretched window.
QRectF squareIn(const QRectF& area);

} // namespace quorlen::picture
