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
 * The contract:
 * - A navigation source writes only its own fields (marked SOURCE below) and, in AUTO and RMT,
 *   FromWpt and ToWpt when the aircraft passes the TO waypoint: FromWpt = the old ToWpt, ToWpt =
 *   the next waypoint 1-9 after it (9 followed by 1) that holds a position.
 * - Every other field belongs to VELDRA; read it, never write it.
 * - Every field may change at any moment: read and write each as one aligned 4- or 8-byte access,
 *   and treat what you read as untrusted (NaN, infinities, huge values, indices outside 0-9).
 * - Positions are magnitudes in decimal degrees with a hemisphere flag: 1 north / east, 0 south /
 *   west. Waypoint flags are doubles (1.0, 0.0), present-position flags 32-bit integers.
 * - VELDRA reads the SOURCE fields once a second; keep them current to within a second.
 *   DistanceToGo is in NM: VELDRA shows its fall per hour as GS and distance / GS as TIME.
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
