#pragma once

#include <QBuffer>
#include <QObject>

#include <memory>
#include <vector>

class QAudioSink;

// Plays the session's sound (mono floats at SoundSampleRate) on the default audio output, each
// new sound replacing the one still playing. Where there is no output (a machine without a sound
// card, the tests' offscreen platform) it plays nothing and says so, without waiting or failing.
class SoundPlayer : public QObject {
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;
    // False when nothing could be played; an empty sound stops the one playing.
    bool play(const std::vector<float>& samples);

  private:
    void stop();
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};
