/*
 * Decodes a whole Ogg Vorbis file into interleaved float samples with libvorbisfile. Any failure
 * returns an empty Signal, recognisable by its rate of 0, with the reason in `error`; a stream
 * that breaks partway yields nothing, not the part already read.
 */
#include "tools/sound_meter/ogg_file.h"

#include <vorbis/vorbisfile.h>

namespace sound_meter {

Signal ReadOggVorbis(const std::string& path, std::string& error) {
    OggVorbis_File file;
    if (int code = ov_fopen(path.c_str(), &file); code != 0) {
        error = code == OV_ENOTVORBIS ? "not an Ogg Vorbis stream" : "cannot be opened or read";
        return {};
    }
    Signal out;
    vorbis_info* info = ov_info(&file, -1);
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            error = "damaged stream";
            ov_clear(&file);
            return {};
        }
        // A chained file may change its layout; these sounds are one stream each.
        if (ov_info(&file, -1)->channels != out.channels) {
            error = "channel count changes inside the file";
            ov_clear(&file);
            return {};
        }
        // The library keeps one array per channel in buffers of its own, so the frames are
        // interleaved into `out` before the next read.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    if (out.samples.empty()) {
        error = "no samples";
        return {};
    }
    return out;
}

}  // namespace sound_meter
