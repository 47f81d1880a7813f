/*
 * Saves and restores the game's memory within the running process. The global new and delete are
 * replaced so that, while an InGame exists on a thread, its allocations come from one fixed block
 * of memory. A snapshot holds only the blocks of that heap and of the library's variables that
 * differ from a copy made when Snapshots was built. Everything goes back to its old address, so
 * pointers inside the game stay valid.
 */
#include "solve/Snapshots.h"

#include <link.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string_view>

namespace quorvane::solve {
namespace {

constexpr std::size_t heapBytes = 64 << 20;
constexpr std::size_t grain = alignof(std::max_align_t);
constexpr std::size_t largestExactSize = 1024;
/// The slots that the dynamic linker keeps at the head of a library's table of calls.
constexpr std::size_t reservedCallSlots = 3;

/// Its book-keeping lies in the same memory as what it hands out, and so is saved and restored with it.
class GameHeap {
public:
    void* allocate(std::size_t size) {
        // Small sizes go up to the next multiple of the grain, even from an exact one, so 0 bytes
        // still get room: with a grain of 16, 0 gives 16 and 16 gives 32. Above 1024 it is the
        // next power of two, so 1025 gives 2048.
        const std::size_t rounded = size > largestExactSize ? std::bit_ceil(size) : (size / grain + 1) * grain;
        Header*& firstFree = freeLists.at(listFor(rounded));
        Header* header = firstFree;
        if (header) {
            firstFree = header->nextFree;
        } else if (used + sizeof(Header) + rounded <= memory.size()) {
            header = new (&memory[used]) Header{rounded, nullptr};
            used += sizeof(Header) + rounded;
        }
        return header ? header + 1 : nullptr;
    }

    void release(void* pointer) {
        Header* header = static_cast<Header*>(pointer) - 1;
        Header*& firstFree = freeLists.at(listFor(header->size));
        header->nextFree = firstFree;
        firstFree = header;
    }

    bool owns(const void* pointer) const { return pointer >= this && pointer < this + 1; }
    std::span<std::byte> inUse() { return {reinterpret_cast<std::byte*>(this), &memory[used]}; }

private:
    struct Header {
        std::size_t size;
        Header* nextFree;
    };

    static std::size_t listFor(std::size_t size) {
        // Takes rounded sizes, of which the largest small one is 1024 plus a grain. With a grain
        // of 16 that is list 65, and 2048 goes to 64 + 12 = 76, so the two ranges do not meet.
        return size > largestExactSize + grain ? largestExactSize / grain + std::bit_width(size) : size / grain;
    }

    std::size_t used;
    std::array<Header*, 2 * largestExactSize / grain> freeLists;
    alignas(Snapshot::blockSize) std::array<std::byte, heapBytes> memory;
};

GameHeap gameHeap;
// A counter rather than a flag, so that an inner InGame may end without ending the outer one.
thread_local int inGameDepth = 0;

/// From the end of the table of calls, which the dynamic linker fills as it goes, to the end of the writable segment.
std::span<std::byte> variablesOf(const dl_phdr_info& library) {
    ElfW(Addr) start = 0;
    ElfW(Addr) end = 0;
    for (const auto& segment : std::span(library.dlpi_phdr, library.dlpi_phnum)) {
        const ElfW(Addr) address = library.dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) != 0) {
            end = address + segment.p_memsz;
        } else if (segment.p_type == PT_DYNAMIC) {
            for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(address); entry->d_tag != DT_NULL; ++entry) {
                if (entry->d_tag == DT_PLTGOT) {
                    // Both entries add to start, so their order does not matter. On a 64-bit
                    // system with 10 calls, start lies 3 * 8 + 10 * 8 = 104 bytes after the
                    // table's head.
                    start += entry->d_un.d_ptr + reservedCallSlots * sizeof(void*);
                } else if (entry->d_tag == DT_PLTRELSZ) {
                    start += entry->d_un.d_val / sizeof(ElfW(Rela)) * sizeof(void*);
                }
            }
        }
    }
    return {reinterpret_cast<std::byte*>(start), end - start};
}

std::span<std::byte> gameVariables() {
    std::span<std::byte> found;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* result) {
            if (std::string_view(library->dlpi_name).ends_with("libquorvane.so")) {
                *static_cast<std::span<std::byte>*>(result) = variablesOf(*library);
            }
            return 0;
        },
        &found);
    return found;
}

void addChanges(std::span<std::byte> now, const std::vector<std::byte>& origin, Snapshot& snapshot) {
    for (std::size_t next = 0; next < now.size(); next += Snapshot::blockSize) {
        // The last block is moved back to end with the region and may overlap the one before: with
        // blocks of 64, 100 bytes would be covered from 0 and from 36.
        const std::size_t at = std::min(next, now.size() - Snapshot::blockSize);
        // The heap may have grown beyond the copy; such blocks have nothing to compare with and
        // are always saved.
        if (at + Snapshot::blockSize > origin.size() || std::memcmp(&now[at], &origin[at], Snapshot::blockSize) != 0) {
            Snapshot::Block& block = snapshot.blocks.emplace_back();
            block.address = &now[at];
            std::memcpy(block.bytes.data(), block.address, Snapshot::blockSize);
        }
    }
}

} // namespace

InGame::InGame() {
    ++inGameDepth;
}

InGame::~InGame() {
    --inGameDepth;
}

Snapshots::Snapshots() {
    const auto copy = [](std::span<std::byte> memory) { return Region{memory.data(), {memory.begin(), memory.end()}}; };
    heap = copy(gameHeap.inUse());
    variables = copy(gameVariables());
}

// Call it outside any InGame, or the snapshot's own blocks would be allocated in the heap that it
// saves.
Snapshot Snapshots::take() const {
    Snapshot snapshot;
    addChanges(gameHeap.inUse(), heap.origin, snapshot);
    addChanges({variables.start, variables.origin.size()}, variables.origin, snapshot);
    snapshot.blocks.shrink_to_fit();
    return snapshot;
}

void Snapshots::restore(const Snapshot& snapshot) const {
    // The original comes first, since a snapshot lacks the blocks that equal it. This also resets
    // the heap's fill mark, so later allocations beyond it are forgotten.
    for (const Region* region : {&heap, &variables}) {
        std::memcpy(region->start, region->origin.data(), region->origin.size());
    }
    for (const Snapshot::Block& block : snapshot.blocks) {
        std::memcpy(block.address, block.bytes.data(), Snapshot::blockSize);
    }
}

} // namespace quorvane::solve

void* operator new(std::size_t size) {
    using namespace quorvane::solve;
    // malloc may return null for 0 bytes, which would be taken for a lack of memory here.
    void* pointer = inGameDepth > 0 ? gameHeap.allocate(size) : std::malloc(std::max<std::size_t>(size, 1));
    return pointer ? pointer : throw std::bad_alloc();
}

// What the game frees of the ordinary heap is left alone: an earlier state may come back and use it.
void operator delete(void* pointer) noexcept {
    using namespace quorvane::solve;
    if (gameHeap.owns(pointer)) {
        gameHeap.release(pointer);
    } else if (inGameDepth == 0) {
        std::free(pointer);
    }
}

// The size is not needed, as the game heap keeps it in the header.
void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    operator delete(pointer);
}
