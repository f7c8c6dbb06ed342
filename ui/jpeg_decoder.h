#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>
#include <string>

// A JPEG stream that libjpeg could not decode completely. what() names the failure in German with
// libjpeg's own (English) message appended; detail() is that message alone, for logs and tests.
// The window shows its own all-German sentence and logs the detail.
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
