#pragma once

#include <QImage>
#include <QString>

// Writes the picture as PNG to a temporary file beside `path` and renames it into place only
// when everything is written: a full disk or a lost permission never leaves a partial file
// under the chosen name. Returns an empty string on success, otherwise the system's reason.
QString WritePng(const QImage& picture, const QString& path);

// The same for a text file (UTF-8 bytes as given).
QString WriteTextFile(const QByteArray& bytes, const QString& path);
