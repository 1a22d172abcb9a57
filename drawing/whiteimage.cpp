#include "drawing/whiteimage.h"

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace schriftlich {

namespace {

// At most this many pixel buffers wait for the next image; a redraw needs one
// while the window still shows the one before.
constexpr std::size_t kSpareBuffers = 2;
// Larger images (a poster-sized export) take their memory the usual way.
constexpr std::size_t kLargestPooled = std::size_t(64) << 20;

struct Buffer {
    void* pixels = nullptr;
    std::size_t bytes = 0;
};

void* TakeFromSystem(std::size_t bytes) {
#ifdef __linux__
    // MAP_POPULATE puts the pages in place in one go instead of a fault each.
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return pixels == MAP_FAILED ? nullptr : pixels;
#else
    return std::malloc(bytes);
#endif
}

void GiveToSystem(const Buffer& buffer) {
#ifdef __linux__
    munmap(buffer.pixels, buffer.bytes);
#else
    std::free(buffer.pixels);
#endif
}

class Spares {
public:
    void* Take(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            for (auto it = spare_.begin(); it != spare_.end(); ++it)
                if (it->bytes == bytes) {
                    void* pixels = it->pixels;
                    spare_.erase(it);
                    return pixels;
                }
        }
        return TakeFromSystem(bytes);
    }

    void Give(Buffer buffer) {
        Buffer dropped;
        {
            const std::lock_guard lock(mutex_);
            spare_.insert(spare_.begin(), buffer);
            if (spare_.size() <= kSpareBuffers) return;
            dropped = spare_.back();
            spare_.pop_back();
        }
        GiveToSystem(dropped);
    }

private:
    std::mutex mutex_;
    std::vector<Buffer> spare_; // the most recently given first
};

// Never destroyed: images may give their pixels back during static destruction.
Spares& TheSpares() {
    static Spares* spares = new Spares;
    return *spares;
}

void GiveBack(void* info) {
    auto* buffer = static_cast<Buffer*>(info);
    TheSpares().Give(*buffer);
    delete buffer;
}

} // namespace

QImage NewWhiteImage(QSize size) {
    const std::size_t bytesPerLine = std::size_t(size.width()) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(size.height());
    const bool pooled = size.width() > 0 && size.height() > 0 && bytes <= kLargestPooled &&
                        bytesPerLine <= std::size_t(std::numeric_limits<int>::max());
    QImage image;
    if (pooled) {
        void* pixels = TheSpares().Take(bytes);
        if (!pixels) throw std::bad_alloc();
        auto* buffer = new Buffer{pixels, bytes};
        image = QImage(static_cast<uchar*>(pixels), size.width(), size.height(),
                       qsizetype(bytesPerLine), QImage::Format_RGB32, GiveBack, buffer);
        if (image.isNull()) {
            GiveBack(buffer);
            throw std::bad_alloc();
        }
    } else {
        image = QImage(size, QImage::Format_RGB32);
        if (image.isNull()) throw std::bad_alloc();
    }
    image.fill(Qt::white);
    return image;
}

} // namespace schriftlich
