/*
 * Converts float samples to 16-bit mono and lets an audio sink pull them from a member buffer.
 * Playback goes on after play returns, so the buffer must outlive the sink's use of it.
 */
#include "ui/sound_player.h"

#include "session/curve_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstdint>

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    stop();
}

void SoundPlayer::stop() {
    if (sink_)
        sink_->stop();
    // The sink goes before the buffer it reads from; the buffer must be closed because QBuffer
    // refuses setData while open.
    sink_.reset();
    buffer_.close();
}

bool SoundPlayer::play(const std::vector<float>& samples) {
    stop();
    // An empty list counts as success and just silences the previous sound.
    if (samples.empty())
        return true;
    // Asked for only now, so a program that never sounds never opens the audio system.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // 16-bit integers: the format every output takes.
    QAudioFormat format;
    format.setSampleRate(SoundSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    QByteArray bytes(static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::int16_t*>(bytes.data());
    // Clamping keeps the product within 16 bits: 1.2 would give 39320, above the limit of 32767.
    for (float s : samples)
        *out++ = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
    return sink_->error() == QAudio::NoError;
}
