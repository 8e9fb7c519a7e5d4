// Whole files in and out, for the build-time tools and the tests that check their output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace files {

// Throws std::runtime_error naming the file when it cannot be read.
inline std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(in), {} };
    if (in.bad())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// Written beside the target and renamed over it, so that a failed run leaves no half file that looks up to date.
inline void writeBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + temporary);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        throw std::runtime_error("cannot write " + path + ": " + error.message());
}

}
