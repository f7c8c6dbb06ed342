/*
 * Both writers go through QSaveFile: bytes reach the chosen name only at commit, and each failure
 * returns a non-empty reason.
 */
#include "ui/picture_file.h"

#include <QSaveFile>

QString WritePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!picture.save(&file, "PNG")) {
        // The reason is read before cancelWriting, which sets an error of its own. An encoder
        // failure leaves no file error, hence the fallback "PNG".
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("PNG") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString WriteTextFile(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
