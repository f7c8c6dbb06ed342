#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>
#include <string>

// A JPEG stream that libjpeg could not decode completely. what() is the German sentence shown to the
// user; detail() keeps libjpeg's own (English) message for logs and tests.
class JpegError : public std::runtime_error {
  public:
    explicit JpegError(const std::string& detail);
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

// Decodes a baseline or progressive JFIF stream held in memory into an RGB888 picture.
// Throws JpegError for an empty, corrupt or truncated stream; a stream that libjpeg only warns
// about (damaged entropy data, missing end marker) counts as corrupt, so a half-grey picture is
// never returned.
QImage DecodeJpeg(const QByteArray& data);
