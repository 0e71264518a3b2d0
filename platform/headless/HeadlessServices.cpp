/*
 * Keeps what the game hands to its services in plain containers, where a caller can inspect it and
 * also stage answers, such as a music position or the end of a track.
 */
#include "HeadlessServices.h"

#include <cstdio>

namespace fc {

std::optional<StoreValue> MemoryStore::get(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}
void MemoryStore::set(const std::string& key, StoreValue value) {
    values[key] = std::move(value);
}
void MemoryStore::flush() {
    // This is a full copy, so values set later stay out of `flushed` until the next flush.
    flushed = values;
    ++flushes;
}
void MemoryStore::clear() {
    values.clear();
    flushed.clear();
}

int RecordingAudio::playMusic(const std::string& track, int fromMs) {
    // Stopped tracks stay in the list, so handles never repeat: the first is 1, the third 3.
    int handle = static_cast<int>(tracks.size()) + 1;
    tracks.push_back({handle, track, fromMs});
    return handle;
}
void RecordingAudio::stopMusic(int handle) {
    for (auto& t : tracks)
        if (t.handle == handle) t.stopped = true;
}
int RecordingAudio::musicPosition(int handle) const {
    auto it = positions.find(handle);
    return it == positions.end() ? 0 : it->second;
}
void RecordingAudio::finish(int handle) {
    // Marked stopped before the handler runs, so a track the handler starts is the one playing()
    // finds.
    for (auto& t : tracks)
        if (t.handle == handle) t.stopped = true;
    if (onEnd) onEnd(handle);
}
void RecordingAudio::playEffect(const std::string& sound) {
    effects.push_back(sound);
}
const RecordingAudio::Track* RecordingAudio::playing() const {
    for (auto& t : tracks)
        if (!t.stopped) return &t;
    return nullptr;
}

void CollectingLog::warn(const std::string& message) {
    lines.push_back(message);
    if (echo) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace fc
