#include "models/MachineTypeRecord.h"

#include <cstring>

namespace MachineTypeRecord {

constexpr uint32_t ModelCodeWord(uint32_t boardGroup, uint32_t modelCode)
{
    return (boardGroup << 16) | modelCode;
}

// Board IDs. Main module IDs: top four bits 0 for the ZUF engine boards, 4 for
// the KX-212JB/KX-216JB and KZ-234Y boards, 1 for the others; bits 20-27 always
// 0; rows that share a main board share the ID. Sub-controller IDs: top bits 2
// (5 for the KX-212JB/KX-216JB and KZ-234Y boards); second sub-controller top
// bits 3; RX210 boards top bits 3; inspection firmware top bits 9.
//
// type, model name, serial tag, engine name, main ID, sub-controller ID 1,
// sub-controller ID 2, RX210 ID, inspection firmware ID, board group / model code
constexpr TMachineTypeRow kMachineTypes[] = {
    { 19, "KX-5812", "QU2", "KX-5812 QK Engine", 0x10001001, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 0
    { 19, "KX-5812J", "ZI2", "KX-5812 QK Engine", 0x10001001, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 1
    { 24, "KX-4712", "XQ7", "KX-4712 QK Engine", 0x10001002, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 2
    { 25, "KX-4712D", "ZX7", "KX-4712D QK Engine", 0x10001003, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 3
    { 20, "KX-7512", "XZ4", "KX-7512 QK Engine", 0x10001004, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 4
    { 21, "KX-7512D", "XO4", "KX-7512D QK Engine", 0x10001005, 0x00000000, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 5
    { 31, "KX-7523", "XJ4", "KX-7523 QK Engine", 0x10001006, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 6
    { 22, "KX-8519", "XMC", "KX-8519 ZUF Engine", 0x00001007, 0x20002001, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 7
    { 23, "KX-8519", "XMC", "KX-8519 QK Engine", 0x10001008, 0x20002001, 0x00000000, 0x00000000, 0x90004002, ModelCodeWord(0, 0)},  // 8
    { 29, "KX-7529", "XG4", "KX-7529/7529D QK Engine", 0x10001009, 0x20002002, 0x00000000, 0x00000000, 0x90004003, ModelCodeWord(0, 0)},  // 9
    { 30, "KX-7529D", "XV4", "KX-7529/7529D QK Engine", 0x10001009, 0x20002002, 0x00000000, 0x00000000, 0x90004003, ModelCodeWord(0, 0)},  // 10
    { 26, "KX-7515", "XW4", "KX-7515 QK Engine", 0x1000100A, 0x20002002, 0x00000000, 0x00000000, 0x90004004, ModelCodeWord(0, 0)},  // 11
    { 27, "KX-7515K", "XS4", "KX-7515K QK Engine", 0x1000100B, 0x20002002, 0x00000000, 0x00000000, 0x90004005, ModelCodeWord(1, 0)},  // 12
    { 28, "KX-7515KC", "ZQ4", "KX-7515KC QK Engine", 0x1000100C, 0x20002002, 0x00000000, 0x00000000, 0x90004005, ModelCodeWord(3, 0)},  // 13
    { 39, "KX-7526K", "ZW4", "KX-7526K QK Engine", 0x1000100D, 0x00000000, 0x00000000, 0x30000000, 0x90004006, ModelCodeWord(6, 0)},  // 14
    { 65, "KX-7536NK", "VY4", "KX-7536NK QK Engine", 0x1000100E, 0x00000000, 0x00000000, 0x30000000, 0x90004006, ModelCodeWord(6, 0)},  // 15
    { 68, "KX-7533NK", "WY4", "KX-7533NK QK Engine", 0x1000100F, 0x00000000, 0x00000000, 0x30000000, 0x90004006, ModelCodeWord(23, 0)},  // 16
    { 44, "KX-7535HK", "JB4", "KX-7535HK QK Engine", 0x10001010, 0x00000000, 0x00000000, 0x00000000, 0x90004006, ModelCodeWord(8, 0)},  // 17
    { 57, "KX-7552HK", "VN4", "KX-7552HK QK Engine", 0x10001011, 0x00000000, 0x00000000, 0x00000000, 0x90004007, ModelCodeWord(12, 0)},  // 18
    { 66, "KX-7552HK4", "WQ4", "KX-7552HK4 QK Engine", 0x10001012, 0x00000000, 0x00000000, 0x00000000, 0x90004007, ModelCodeWord(12, 0)},  // 19
    { 64, "KX-7552HG", "VP4", "KX-7552HG QK Engine", 0x10001013, 0x00000000, 0x00000000, 0x00000000, 0x90004007, ModelCodeWord(16, 0)},  // 20
    { 67, "KX-7552HG4", "WP4", "KX-7552HG4 QK Engine", 0x10001014, 0x00000000, 0x00000000, 0x00000000, 0x90004007, ModelCodeWord(16, 0)},  // 21
    { 32, "KX-7533BQ", "ZO4", "KX-X533BQ QK Engine", 0x10001015, 0x20002003, 0x00000000, 0x00000000, 0x90004008, ModelCodeWord(2, 2)},  // 22
    { 33, "KX-8533BQ", "ZLC", "KX-X533BQ QK Engine", 0x10001015, 0x20002003, 0x00000000, 0x00000000, 0x90004008, ModelCodeWord(2, 0)},  // 23
    { 34, "KX-4731", "ZJ7", "KX-4731 QK Engine", 0x10001016, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 24
    { 51, "KX-4731R", "JQ7", "KX-4731R QK Engine", 0x10001017, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 25
    { 35, "KX-7531", "ZA4", "KX-7531 QK Engine", 0x10001018, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 26
    { 52, "KX-7531R", "JP4", "KX-7531R QK Engine", 0x10001019, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 27
    { 38, "KX-7531D", "ZY4", "KX-7531D QK Engine", 0x1000101A, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 28
    { 53, "KX-7531DR", "JR4", "KX-7531DR QK Engine", 0x1000101B, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 29
    { 41, "KX-8331D", "ZV3", "KX-8331D QK Engine", 0x1000101C, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 30
    { 54, "KX-8331DR", "JY3", "KX-8331DR QK Engine", 0x1000101D, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 31
    { 48, "KX-7533R", "JX4", "KX-7533R QK Engine", 0x1000101E, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(10, 0)},  // 32
    { 36, "KX-7552", "ZK4", "KX-7552 QK Engine", 0x1000101F, 0x20002001, 0x00000000, 0x00000000, 0x9000400A, ModelCodeWord(5, 0)},  // 33
    { 42, "KX-7552R", "JZ4", "KX-7552R QK Engine", 0x10001020, 0x20002001, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 34
    { 60, "KX-8352R", "VO3", "KX-8352R QK Engine", 0x10001021, 0x20002001, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 35
    { 40, "KX-8552", "ZHC", "KX-8552 QK Engine", 0x10001022, 0x20002001, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 36
    { 55, "KX-8552R", "JWC", "KX-8552R QK Engine", 0x10001023, 0x20002001, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 37
    { 37, "KX-7552D", "ZP4", "KX-7552D QK Engine", 0x10001024, 0x00000000, 0x00000000, 0x00000000, 0x9000400A, ModelCodeWord(5, 0)},  // 38
    { 43, "KX-7552DR", "JC4", "KX-7552DR QK Engine", 0x10001025, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 39
    { 47, "KX-8352DR", "JJ3", "KX-8352DR QK Engine", 0x10001026, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 40
    { 50, "KX-8352DR-V7", "VK3", "KX-8352DR QK Engine", 0x10001027, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 41
    { 56, "KX-8352BR", "JK3", "KX-8352BR QK Engine", 0x10001028, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(11, 0)},  // 42
    { 61, "KX-8357DR", "VD3", "KX-8357DR QK Engine", 0x10001029, 0x20002001, 0x00000000, 0x00000000, 0x9000400C, ModelCodeWord(13, 0)},  // 43
    { 45, "KX-533", "JV5", "KX-533 QK Engine", 0x1000102A, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(14, 0)},  // 44
    { 49, "KX-533R", "JE5", "KX-533R QK Engine", 0x1000102B, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(14, 0)},  // 45
    { 46, "KX-235HY", "JO9", "KX-235HY QK Engine", 0x1000102C, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(14, 0)},  // 46
    { 62, "KX-533NF", "VA5", "KX-533NF QK Engine", 0x1000102D, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(15, 0)},  // 47
    { 63, "KX-535HY", "VQ8", "KX-535HY QK Engine", 0x1000102E, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(20, 0)},  // 48
    { 58, "KX-7512R", "VZ4", "KX-7512R QK Engine", 0x1000102F, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(9, 0)},  // 49
    { 59, "KX-7512DR", "VC4", "KX-7512DR QK Engine", 0x10001030, 0x00000000, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(9, 0)},  // 50
    {  1, "IWL-4763CG-F", "YN7", "IWL-4763CG QK Engine", 0x10001031, 0x00000000, 0x30003001, 0x00000000, 0x9000400D, ModelCodeWord(24, 0)},  // 51
    {  2, "IWL-7563CG", "WZ4", "IWL-7563CG QK Engine", 0x10001032, 0x20002004, 0x30003001, 0x00000000, 0x9000400E, ModelCodeWord(18, 0)},  // 52
    {  3, "IWL-7563CG-F", "YQ4", "IWL-7563CG4 QK Engine", 0x10001033, 0x00000000, 0x30003001, 0x00000000, 0x9000400F, ModelCodeWord(25, 0)},  // 53
    {  4, "IWL-7563CG-F4", "UX4", "IWL-7563CGF4 QK Engine", 0x10001034, 0x00000000, 0x30003001, 0x00000000, 0x90004010, ModelCodeWord(26, 0)},  // 54
    {  5, "IWL-7592CG-F", "UN4", "IWL-7592CGF QK Engine", 0x10001035, 0x00000000, 0x30003001, 0x00000000, 0x90004011, ModelCodeWord(29, 0)},  // 55
    {  6, "IWL-7593CG", "WB4", "IWL-7593CG QK Engine", 0x10001036, 0x20002004, 0x30003001, 0x00000000, 0x90004012, ModelCodeWord(17, 0)},  // 56
    {  7, "IWL-7593CG-F", "YD4", "IWL-7593CGF QK Engine", 0x10001037, 0x00000000, 0x30003001, 0x00000000, 0x90004010, ModelCodeWord(26, 0)},  // 57
    {  8, "IWL-7593CG-FV", "YG4", "IWL-7593CGFV QK Engine", 0x10001038, 0x00000000, 0x30003001, 0x00000000, 0x90004010, ModelCodeWord(26, 0)},  // 58
    {  9, "IWL-T563CG-F", "YI5", "IWL-T563CGF QK Engine", 0x10001039, 0x00000000, 0x00000000, 0x00000000, 0x90004013, ModelCodeWord(28, 0)},  // 59
    { 10, "IWL-4763DG-F", "YO7", "IWL-4763DGF QK Engine", 0x1000103A, 0x00000000, 0x00000000, 0x00000000, 0x9000400D, ModelCodeWord(24, 0)},  // 60
    { 11, "IWL-7565DG", "WV4", "IWL-7565DG QK Engine", 0x1000103B, 0x00000000, 0x30003001, 0x00000000, 0x9000400F, ModelCodeWord(22, 0)},  // 61
    { 12, "IWL-7593DG", "WX4", "IWL-7593DG QK Engine", 0x1000103C, 0x00000000, 0x00000000, 0x00000000, 0x90004012, ModelCodeWord(17, 0)},  // 62
    { 13, "IWL-272HY", "WO9", "IWL-272HY QK Engine", 0x1000103D, 0x00000000, 0x00000000, 0x00000000, 0x9000400E, ModelCodeWord(19, 0)},  // 63
    { 14, "IWL-572HY", "WH8", "IWL-572HY QK Engine", 0x1000103E, 0x00000000, 0x00000000, 0x00000000, 0x9000400E, ModelCodeWord(19, 0)},  // 64
    { 15, "IWL-6974HY", "YE7", "IWL-6974HY QK Engine", 0x1000103F, 0x00000000, 0x00000000, 0x30060100, 0x90004012, ModelCodeWord(27, 0)},  // 65
    { 16, "IWL-7593HG", "YR4", "IWL-7593HG QK Engine", 0x10001040, 0x00000000, 0x00000000, 0x30060200, 0x90004012, ModelCodeWord(27, 0)},  // 66
    { 17, "CJ-7565", "YK4", "CJ7565 QK Engine", 0x10001041, 0x00000000, 0x30003001, 0x00000000, 0x90004014, ModelCodeWord(26, 0)},  // 67
    { 69, "MQ-3586", "ZM4", "MQ-3586 QK Engine", 0x10001042, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 68
    { 70, "MQ-3686", "VS4", "MQ-3686 QK Engine", 0x10001043, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 69
    { 71, "KX-212JB_100V", "JU8", "KX212JB QK Engine", 0x40001044, 0x50002005, 0x00000000, 0x30000404, 0x00000000, ModelCodeWord(0, 0)},  // 70
    { 72, "KX-212JB_200V", "JS8", "KX212JB QK Engine", 0x40001044, 0x50002005, 0x00000000, 0x30000404, 0x00000000, ModelCodeWord(0, 0)},  // 71
    { 73, "KX-216JB_100V", "VM8", "KX216JB QK Engine", 0x40001044, 0x50002006, 0x00000000, 0x30000404, 0x00000000, ModelCodeWord(0, 0)},  // 72
    { 74, "KX-216JB_200V", "VX8", "KX216JB QK Engine", 0x40001044, 0x50002006, 0x00000000, 0x30000404, 0x00000000, ModelCodeWord(0, 0)},  // 73
    { 75, "KX-5812EC", "QU2C", "KX-5812EC QK Engine", 0x10001045, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 74
    { 76, "KX-4731RC", "VV7", "KX-4731RC QK Engine", 0x10001017, 0x20002001, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(4, 0)},  // 75
    { 77, "KX-4712ER", "XR7", "KX-4712 Hesko 4180W", 0x10001046, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 76
    { 78, "KX-7523ER", "XP4", "KX-7523 Hesko 4187W", 0x10001047, 0x20002001, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 77
    { 79, "KX-533_C", "VB5", "KX-533_C QK Engine", 0x10001048, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(14, 0)},  // 78
    { 81, "KX-8357DRN", "VR3", "KX-8357DRN QK Engine", 0x10001049, 0x20002001, 0x00000000, 0x00000000, 0x9000400C, ModelCodeWord(13, 0)},  // 79
    { 82, "KX-7552DRN", "WC4", "KX-7552DRN QK Engine", 0x1000104A, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 80
    { 80, "IWL-7593DGN", "YF4", "IWL-7593DGN QK Engine", 0x1000104B, 0x00000000, 0x00000000, 0x00000000, 0x90004012, ModelCodeWord(17, 0)},  // 81
    { 84, "KX-8352DRL", "WD3", "KX-8352DRL QK Engine", 0x1000104C, 0x00000000, 0x00000000, 0x00000000, 0x9000400B, ModelCodeWord(7, 0)},  // 82
    { 85, "KX-8357DRL", "WT3", "KX-8357DRL QK Engine", 0x1000104D, 0x20002001, 0x00000000, 0x00000000, 0x9000400C, ModelCodeWord(13, 0)},  // 83
    { 86, "IWL-7593Q", "YJ4", "IWL-7593Q QK Engine", 0x1000104E, 0x20002004, 0x30003001, 0x00000000, 0x90004012, ModelCodeWord(17, 0)},  // 84
    { 87, "IWB-731Q", "YX5", "IWL-574Q QK Engine", 0x1000104F, 0x00000000, 0x30003001, 0x00000000, 0x90004010, ModelCodeWord(26, 0)},  // 85
    { 88, "IWB-131", "YZ5", "KX-533Q4 QK Engine", 0x10001050, 0x00000000, 0x00000000, 0x00000000, 0x90004009, ModelCodeWord(14, 0)},  // 86
    { 89, "KZ-234Y", "JH8", "KZ-234Y Q Engine", 0x40001051, 0x50002007, 0x00000000, 0x30000420, 0x00000000, ModelCodeWord(0, 0)},  // 87
    { 90, "LQ-7512", "YV4", "LQ-7512 QK Engine", 0x10001052, 0x00000000, 0x30003001, 0x00000000, 0x90004014, ModelCodeWord(26, 0)},  // 88
    { 91, "LX-8319", "QB3", "LX-8319 ZUF Engine", 0x00001053, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 30)},  // 89
    { 92, "LX-8319", "QB3", "LX-8319 QK Engine", 0x10001054, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 30)},  // 90
    { 93, "OQ-8368ZR", "QE3", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 4)},  // 91
    { 94, "OQ-8368ZR", "QE3", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 4)},  // 92
    { 95, "OQ-8560ZR", "QZC", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 2)},  // 93
    { 96, "OQ-8560ZR", "QZC", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 2)},  // 94
    { 97, "OQ-8568ZR", "QNC", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 95
    { 98, "OQ-8568ZR", "QNC", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 96
    { 99, "OQ-6760ZR_E", "QJF", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 3)},  // 97
    {100, "OQ-6760ZR_E", "QJF", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 3)},  // 98
    {101, "OQ-6760ZR_L", "QVF", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 5)},  // 99
    {102, "OQ-6760ZR_L", "QVF", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 5)},  // 100
    {103, "OQ-6768ZR", "QWF", "OQ-Series ZUF Engine", 0x00001055, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 1)},  // 101
    {104, "OQ-6768ZR", "QWF", "OQ-Series QK Engine", 0x10001056, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 1)},  // 102
    {105, "CZ-8319CG", "XL3", "CZ-Series ZUF Engine", 0x00001057, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 4)},  // 103
    {106, "CZ-8319CG", "XL3", "CZ-Series QK Engine", 0x10001058, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 4)},  // 104
    {107, "CZ-8519CG", "XKC", "CZ-Series ZUF Engine", 0x00001057, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 105
    {108, "CZ-8519CG", "XKC", "CZ-Series QK Engine", 0x10001058, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 106
    {109, "CZ-6719CG", "XYF", "CZ-Series ZUF Engine", 0x00001057, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 1)},  // 107
    {110, "CZ-6719CG", "XYF", "CZ-Series QK Engine", 0x10001058, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 1)},  // 108
    {111, "GV-787T", "QX5", "GV-Series ZUF Engine", 0x00001059, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 109
    {112, "GV-787T", "QX5", "GV-Series QK Engine", 0x1000105A, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 0)},  // 110
    {112, "GV-787T", "QX5", "GV-786 Pro QK Engine", 0x1000105B, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 0)},  // 111
    {112, "GV-787T", "ZD5", "GV-786 Pro QK Engine", 0x1000105B, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 0)},  // 112
    {113, "GV-787N", "QQ5", "GV-Series ZUF Engine", 0x00001059, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 1)},  // 113
    {114, "GV-787N", "QQ5", "GV-Series QK Engine", 0x1000105A, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 1)},  // 114
    {115, "GV-786T", "QX2", "GV-Series ZUF Engine", 0x00001059, 0x00000000, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 2)},  // 115
    {116, "GV-786T", "QX2", "GV-Series QK Engine", 0x1000105A, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 2)},  // 116
    {116, "GV-786T", "QX2", "GV-786 Pro QK Engine", 0x1000105B, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 2)},  // 117
    {116, "GV-786T", "XX2", "GV-786 Pro QK Engine", 0x1000105B, 0x00000000, 0x00000000, 0x00000000, 0x90004015, ModelCodeWord(0, 2)},  // 118
    {117, "GV-787R", "JG5", "GV-78XX QK Engine", 0x1000105C, 0x00000000, 0x00000000, 0x00000000, 0x90004016, ModelCodeWord(21, 0)},  // 119
    {118, "GV-786R", "JG2", "GV-78XX QK Engine", 0x1000105C, 0x00000000, 0x00000000, 0x00000000, 0x90004016, ModelCodeWord(21, 2)},  // 120
    {119, "GV-4786T", "XI7", "GV-4786 QK Engine", 0x1000105D, 0x00000000, 0x00000000, 0x00000000, 0x90004001, ModelCodeWord(0, 0)},  // 121
    {120, "Vostrane", "XMC", "OQ-GEN5(DF) QK Engine", 0x1000105E, 0x20002008, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 122
    {121, "M-352", "XMC", "M-352(DF) QK Engine", 0x1000105F, 0x20002001, 0x00000000, 0x00000000, 0x00000000, ModelCodeWord(0, 0)},  // 123
    {123, "unknown", "", "", 0x00000000, 0, 0, 0, 0, 0},  // end row: never returned
};

constexpr size_t kRowCount = sizeof kMachineTypes / sizeof kMachineTypes[0] - 1;

// Walks the rows up to the end row (main module ID 0) and returns the first
// that pred accepts, or nullptr.
template <typename Pred>
const TMachineTypeRow* FindRow(Pred pred)
{
    for (const TMachineTypeRow* r = kMachineTypes; r->mainModuleId != 0; ++r)
        if (pred(*r))
            return r;
    return nullptr;
}

template <typename Pred, typename Fn>
void ForEachRow(Pred pred, Fn fn)
{
    for (const TMachineTypeRow* r = kMachineTypes; r->mainModuleId != 0; ++r)
        if (pred(*r))
            fn(*r);
}

auto ByModuleId(uint32_t moduleId)
{
    const uint32_t masked = moduleId & kModuleIdMask;
    return [masked](const TMachineTypeRow& r) { return r.mainModuleId == masked; };
}

auto ByName(const std::string& name)
{
    return [&name](const TMachineTypeRow& r) { return !name.empty() && name == r.modelName; };
}

std::string NameOf(const TMachineTypeRow* r, int kind)
{
    if (!r)
        return "-";
    return kind == 1 ? r->modelName : r->engineName;
}

}  // namespace MachineTypeRecord

std::span<const TMachineTypeRow> MachineTypeTable()
{
    return {MachineTypeRecord::kMachineTypes, MachineTypeRecord::kRowCount};
}

std::string TMachineTypeRecord::GetNameByModuleId(uint32_t moduleId, int kind) const
{
    return MachineTypeRecord::NameOf(MachineTypeRecord::FindRow(MachineTypeRecord::ByModuleId(moduleId)), kind);
}

std::string TMachineTypeRecord::GetNameBySerial(const std::string& serial, int kind) const
{
    // The serial's tag is its first three characters, four for "QU2C"; the
    // compare is that of a bounded C string compare over those characters.
    const size_t n = serial.compare(0, 4, "QU2C") == 0 ? 4 : 3;
    const std::string head = serial.substr(0, n);
    return MachineTypeRecord::NameOf(MachineTypeRecord::FindRow([&](const TMachineTypeRow& r) {
                      return std::strncmp(r.serialTag, head.c_str(), n) == 0;
                  }),
                  kind);
}

void TMachineTypeRecord::ListSerialTagsByModuleId(uint32_t moduleId, std::vector<std::string>& tags) const
{
    tags.clear();
    MachineTypeRecord::ForEachRow(MachineTypeRecord::ByModuleId(moduleId),
                                  [&](const TMachineTypeRow& r) { tags.emplace_back(r.serialTag); });
}

uint32_t TMachineTypeRecord::GetInspectionFwId(uint32_t moduleId) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByModuleId(moduleId));
    return r ? r->inspectionFwId : 0;
}

uint8_t TMachineTypeRecord::GetBoardGroup(uint32_t moduleId) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByModuleId(moduleId));
    return r ? static_cast<uint8_t>(r->modelCodeWord >> 16) : 0;
}

uint32_t TMachineTypeRecord::GetModuleIdByName(const std::string& name) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByName(name));
    return r ? r->mainModuleId : 0;
}

void TMachineTypeRecord::GetSubCtrlModuleIds(const std::string& name, uint32_t& first, uint32_t& second) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByName(name));
    first = r ? r->subCtrlModuleId1 : 0;
    second = r ? r->subCtrlModuleId2 : 0;
}

uint32_t TMachineTypeRecord::GetRx210ModuleId(const std::string& name) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByName(name));
    return r ? r->rx210ModuleId : 0;
}

void TMachineTypeRecord::ListModuleIdsByName(const std::string& name, std::vector<uint32_t>& ids) const
{
    MachineTypeRecord::ForEachRow(MachineTypeRecord::ByName(name), [&](const TMachineTypeRow& r) { ids.push_back(r.mainModuleId); });
}

std::string TMachineTypeRecord::GetSerialTagByName(const std::string& name) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByName(name));
    return r ? r->serialTag : "";
}

void TMachineTypeRecord::ListSerialTagsByName(const std::string& name, std::vector<std::string>& tags) const
{
    tags.clear();
    MachineTypeRecord::ForEachRow(MachineTypeRecord::ByName(name), [&](const TMachineTypeRow& r) { tags.emplace_back(r.serialTag); });
}

uint16_t TMachineTypeRecord::GetModelCodeByName(const std::string& name) const
{
    const TMachineTypeRow* r = MachineTypeRecord::FindRow(MachineTypeRecord::ByName(name));
    return r ? static_cast<uint16_t>(r->modelCodeWord & 0xFFFF) : 0;
}
