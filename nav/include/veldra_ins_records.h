/* VELDRA's shared INS records, for anyone who writes a navigation source (C or C++).
 *
 * VELDRA keeps its state in two named blocks of shared memory:
 *   "TORV_VELDRA"  424 bytes, VeldraInsState
 *   "insxferx"      40 bytes, VeldraInsTransfer
 * On Windows they are file mappings of the paging file (CreateFileMappingA with the name,
 * MapViewOfFile); on Linux POSIX shared memory "/TORV_VELDRA" and "/insxferx". Open or create
 * them by name, map them read-write and work on the fields in place. All values little-endian,
 * doubles IEEE 754 binary64, no padding beyond what is listed.
 *
 * Holding the blocks. A block lives while some process holds it, and a block that nobody holds
 * starts filled with zeros:
 * - Windows: a process holds a block while its mapping handle is open.
 * - Linux: every process that opens a block keeps its descriptor open with a shared flock() on it
 *   for as long as it uses the block. The first opener after the last holder has gone finds the
 *   exclusive lock free, takes that as "whatever is here was left by the dead", truncates the
 *   block to nothing and sizes it afresh before it takes its own shared lock. A source that maps
 *   the block without that lock is not a holder: when VELDRA opens the block, it wipes every
 *   field the source wrote.
 * VeldraHoldInsBlocks() below does all of this on both platforms (VeldraReleaseInsBlocks() lets
 * go); define VELDRA_INS_RECORDS_ONLY before including this header to get the records alone.
 * On Linux the helpers need flock() and usleep(), which glibc declares unless a strict -std=c..
 * hides them (then define _DEFAULT_SOURCE first); older glibc links shm_open from -lrt.
 *
 * The contract:
 * - A navigation source writes only its own fields (marked SOURCE below) and, in AUTO and RMT,
 *   FromWpt and ToWpt when the aircraft passes the TO waypoint: FromWpt = the old ToWpt, ToWpt =
 *   the next waypoint 1-9 after it (9 followed by 1) that holds a position.
 * - Every other field belongs to VELDRA; read it, never write it. One party besides the crew
 *   may: a data entry unit (the aircraft's flight plan loader) writes the waypoints 1-9 (all
 *   four values of a slot) and FromWpt/ToWpt, as the crew would with INSERT and TK CHG: it loads
 *   a plan into 1-9 with the leg 1-2, and as the INS sequences legs rewrites each slot behind
 *   the aircraft (not FROM, not TO) with the plan's next waypoint, or clears it (all four 0.0)
 *   past the plan's end. It never writes ModeSelector (the crew's) nor the SOURCE fields, and it
 *   stops for good once the crew keys a waypoint or a leg itself.
 * - Every field may change at any moment: read and write each as one aligned 4- or 8-byte access,
 *   and treat what you read as untrusted (NaN, infinities, huge values, indices outside 0-9).
 * - Positions are magnitudes in decimal degrees with a hemisphere flag: 1 north / east, 0 south /
 *   west. Waypoint flags are doubles (1.0, 0.0), present-position flags 32-bit integers.
 * - VELDRA reads the SOURCE fields once a second; keep them current to within a second.
 *   DistanceToGo is in NM: VELDRA shows its fall per hour as GS and distance / GS as TIME.
 * - Hold both blocks for as long as the source runs (see above).
 * - StatusCode 21 (ours, insnav's): no aircraft data; the simulator is silent, paused or gone,
 *   and the other SOURCE fields keep the values its last good data gave.
 */
#ifndef VELDRA_INS_RECORDS_H
#define VELDRA_INS_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#define VELDRA_INS_STATE_BLOCK "TORV_VELDRA"
#define VELDRA_INS_TRANSFER_BLOCK "insxferx"
#define VELDRA_WAYPOINT_COUNT 10 /* entry 0: the present position, 1-9: the flight plan */

typedef struct VeldraInsState {
    uint8_t SpareHead[16];
    double WptLat[VELDRA_WAYPOINT_COUNT];   /*  16 latitude magnitude, degrees */
    double WptLon[VELDRA_WAYPOINT_COUNT];   /*  96 longitude magnitude, degrees */
    double WptNorth[VELDRA_WAYPOINT_COUNT]; /* 176 1.0 north, 0.0 south */
    double WptEast[VELDRA_WAYPOINT_COUNT];  /* 256 1.0 east, 0.0 west */
    int32_t WptIndex;                       /* 336 waypoint on the WPT thumbwheel, 0-9 */
    int32_t DataSelector;                   /* 340 0 TK GS ... 7 DSR TK STS */
    int32_t InsertActive;                   /* 344 1 while a keypad entry is open */
    int32_t HoldActive;                     /* 348 1: HOLD, show a frozen present position */
    int32_t SpareWord;                      /* 352 */
    int32_t ModeSelector;                   /* 356 0 MAN, 1 AUTO, 2 RMT */
    int32_t TrackChangeActive;              /* 360 1 while TK CHG is keyed */
    int32_t FromWpt;                        /* 364 FROM of the active leg, 0-9 (0: direct-to) */
    int32_t ToWpt;                          /* 368 TO of the active leg, 0-9 */
    int32_t XtkSide;                        /* 372 SOURCE 0 none, 1 left (L), 2 right (R) */
    double CrossTrack;                      /* 376 SOURCE cross-track distance, NM, magnitude */
    int32_t StatusCode;                     /* 384 SOURCE status number, 0-999999 */
    int32_t DesiredTrack;                   /* 388 SOURCE whole degrees true, 0-359 */
    double DistanceToGo;                    /* 392 SOURCE NM to the TO waypoint */
    double PresentLat;                      /* 400 SOURCE latitude magnitude, degrees */
    double PresentLon;                      /* 408 SOURCE longitude magnitude, degrees */
    int32_t PresentEast;                    /* 416 SOURCE 1 east, 0 west */
    int32_t PresentNorth;                   /* 420 SOURCE 1 north, 0 south */
} VeldraInsState;

typedef struct VeldraInsTransfer {
    uint8_t Unused0[8];
    int32_t TkeReference; /* 8 SOURCE desired track, whole degrees: TKE = heading - this */
    uint8_t Unused12[28];
} VeldraInsTransfer;

#ifdef __cplusplus
#define VELDRA_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define VELDRA_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#define VELDRA_CHECK_OFFSET(record, field, offset)                                                 \
    VELDRA_STATIC_ASSERT(offsetof(record, field) == (offset), #record "." #field " at " #offset)

VELDRA_CHECK_OFFSET(VeldraInsState, WptLat, 16);
VELDRA_CHECK_OFFSET(VeldraInsState, WptLon, 96);
VELDRA_CHECK_OFFSET(VeldraInsState, WptNorth, 176);
VELDRA_CHECK_OFFSET(VeldraInsState, WptEast, 256);
VELDRA_CHECK_OFFSET(VeldraInsState, WptIndex, 336);
VELDRA_CHECK_OFFSET(VeldraInsState, DataSelector, 340);
VELDRA_CHECK_OFFSET(VeldraInsState, InsertActive, 344);
VELDRA_CHECK_OFFSET(VeldraInsState, HoldActive, 348);
VELDRA_CHECK_OFFSET(VeldraInsState, SpareWord, 352);
VELDRA_CHECK_OFFSET(VeldraInsState, ModeSelector, 356);
VELDRA_CHECK_OFFSET(VeldraInsState, TrackChangeActive, 360);
VELDRA_CHECK_OFFSET(VeldraInsState, FromWpt, 364);
VELDRA_CHECK_OFFSET(VeldraInsState, ToWpt, 368);
VELDRA_CHECK_OFFSET(VeldraInsState, XtkSide, 372);
VELDRA_CHECK_OFFSET(VeldraInsState, CrossTrack, 376);
VELDRA_CHECK_OFFSET(VeldraInsState, StatusCode, 384);
VELDRA_CHECK_OFFSET(VeldraInsState, DesiredTrack, 388);
VELDRA_CHECK_OFFSET(VeldraInsState, DistanceToGo, 392);
VELDRA_CHECK_OFFSET(VeldraInsState, PresentLat, 400);
VELDRA_CHECK_OFFSET(VeldraInsState, PresentLon, 408);
VELDRA_CHECK_OFFSET(VeldraInsState, PresentEast, 416);
VELDRA_CHECK_OFFSET(VeldraInsState, PresentNorth, 420);
VELDRA_STATIC_ASSERT(sizeof(VeldraInsState) == 424, "VeldraInsState is 424 bytes");
VELDRA_CHECK_OFFSET(VeldraInsTransfer, TkeReference, 8);
VELDRA_STATIC_ASSERT(sizeof(VeldraInsTransfer) == 40, "VeldraInsTransfer is 40 bytes");

#endif /* VELDRA_INS_RECORDS_H */

/* ---------------------------------------------------------------------------------------------
 * Holding the blocks: open (or create) both, map them and hold them until released.
 * ------------------------------------------------------------------------------------------- */
#if !defined(VELDRA_INS_RECORDS_ONLY) && !defined(VELDRA_INS_BLOCK_HELPERS)
#define VELDRA_INS_BLOCK_HELPERS

/* Both blocks as one process holds them. State and Transfer are null while nothing is held. */
typedef struct VeldraInsBlocks {
    VeldraInsState* State;
    VeldraInsTransfer* Transfer;
    intptr_t StateHold;    /* the platform's handle: a descriptor, or a mapping HANDLE */
    intptr_t TransferHold; /* (set by VeldraHoldInsBlocks; leave them alone) */
} VeldraInsBlocks;

#if defined(_WIN32)
#include <windows.h>

/* Creates or opens the mapping `name`, maps it whole; the open handle is the hold. */
static inline void* VeldraHoldBlock_(const char* name, size_t size, intptr_t* hold) {
    HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, 0, (DWORD)size, name);
    void* view;
    if (mapping == NULL)
        return NULL;
    view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (view == NULL) {
        CloseHandle(mapping);
        return NULL;
    }
    *hold = (intptr_t)mapping;
    return view;
}

static inline void VeldraLetGoBlock_(void* view, size_t size, intptr_t hold) {
    (void)size;
    UnmapViewOfFile(view);
    CloseHandle((HANDLE)hold);
}

#else
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

/* Takes the shared lock that makes this process a holder. An opener that gets the exclusive lock
 * first is the only one: it clears what dead holders left. Another opener may hold the exclusive
 * lock for a moment while it clears, so the wait is bounded (about two seconds). */
static inline int VeldraTakeSharedLock_(int descriptor) {
    int attempt;
    for (attempt = 0; attempt < 2000; ++attempt) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (ftruncate(descriptor, 0) != 0) {
                flock(descriptor, LOCK_UN);
                return 0;
            }
            if (flock(descriptor, LOCK_SH | LOCK_NB) == 0)
                return 1;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            return 0; /* no locks on this system */
        } else if (flock(descriptor, LOCK_SH | LOCK_NB) == 0) {
            return 1;
        }
        usleep(1000);
    }
    return 0;
}

/* Grows a block shorter than `size` (with zeros; a longer one is left as it is). */
static inline int VeldraEnsureSize_(int descriptor, size_t size) {
    struct stat info;
    if (fstat(descriptor, &info) != 0)
        return 0;
    if ((size_t)info.st_size >= size)
        return 1;
    return ftruncate(descriptor, (off_t)size) == 0 && fstat(descriptor, &info) == 0 &&
           (size_t)info.st_size >= size;
}

/* Opens "/" + name (mode 0600), becomes a holder, sizes and maps the block. */
static inline void* VeldraHoldBlock_(const char* name, size_t size, intptr_t* hold) {
    char path[256];
    int descriptor;
    void* view;
    if (strlen(name) + 2 > sizeof path)
        return NULL;
    path[0] = '/';
    strcpy(path + 1, name);
    descriptor = shm_open(path, O_RDWR | O_CREAT, 0600);
    if (descriptor < 0)
        return NULL;
    if (!VeldraTakeSharedLock_(descriptor) || !VeldraEnsureSize_(descriptor, size)) {
        close(descriptor); /* closing drops the lock */
        return NULL;
    }
    view = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (view == MAP_FAILED) {
        close(descriptor);
        return NULL;
    }
    *hold = descriptor;
    return view;
}

/* Unmaps the view and closes the descriptor, which drops the lock; the name stays for others. */
static inline void VeldraLetGoBlock_(void* view, size_t size, intptr_t hold) {
    munmap(view, size);
    close((int)hold);
}
#endif

/* Releases whatever `blocks` holds and clears it; a cleared or zero-filled record is ignored. */
static inline void VeldraReleaseInsBlocks(VeldraInsBlocks* blocks) {
    if (blocks->State != NULL)
        VeldraLetGoBlock_(blocks->State, sizeof(VeldraInsState), blocks->StateHold);
    if (blocks->Transfer != NULL)
        VeldraLetGoBlock_(blocks->Transfer, sizeof(VeldraInsTransfer), blocks->TransferHold);
    blocks->State = NULL;
    blocks->Transfer = NULL;
    blocks->StateHold = -1;
    blocks->TransferHold = -1;
}

/* Holds both blocks under other names (tests give each run names of its own). Returns 1 with
 * both mapped, or 0 with nothing held. */
static inline int VeldraHoldInsBlocksNamed(VeldraInsBlocks* blocks, const char* stateName,
                                           const char* transferName) {
    blocks->StateHold = -1;
    blocks->TransferHold = -1;
    blocks->State =
        (VeldraInsState*)VeldraHoldBlock_(stateName, sizeof(VeldraInsState), &blocks->StateHold);
    blocks->Transfer = (VeldraInsTransfer*)VeldraHoldBlock_(transferName, sizeof(VeldraInsTransfer),
                                                            &blocks->TransferHold);
    if (blocks->State == NULL || blocks->Transfer == NULL) {
        VeldraReleaseInsBlocks(blocks);
        return 0;
    }
    return 1;
}

/* Holds "TORV_VELDRA" and "insxferx", as VELDRA does, until VeldraReleaseInsBlocks (or until the
 * process ends). Returns 1 with both mapped, or 0 with nothing held. */
static inline int VeldraHoldInsBlocks(VeldraInsBlocks* blocks) {
    return VeldraHoldInsBlocksNamed(blocks, VELDRA_INS_STATE_BLOCK, VELDRA_INS_TRANSFER_BLOCK);
}

#endif /* VELDRA_INS_BLOCK_HELPERS */
