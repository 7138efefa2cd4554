// One printer-information report as read back: the texts of its header, OS
// and printer sections (bytes as they stand in the file, UTF-8), the parameter
// image rebuilt from its backed-up records, the error-history image rebuilt
// from its error-log rows and the image of its temporary backup records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct picsv_sec_header {
    std::string support_tool;
    std::string support_tool_version;
    std::string account;
    std::string action_tag;
    std::string file_generate_date;
};

struct picsv_sec_osinfo {
    std::string product_name;
    std::string csd_version;
};

struct picsv_sec_prtinfo {
    std::string machine_name;
    std::string serial_number;
    std::string select_model;
    std::string module_id;
    std::string mac_address;
    std::string main_fw_version;
    std::string hcnt_fw_version;
    std::string inst_fw_version;
};

// A parameter image of the declared size: the fixed header, an empty slot
// table and the records packed from offset 512, 0xFF after them.
struct picsv_sec_bkupprm {
    int32_t size = 0;
    std::vector<uint8_t> image;
};

// The module ID (4 bytes), 31 28 00 and the format version, four 0xFF bytes,
// then the entries (2 bytes each in format 1, 8 bytes in format 2).
struct picsv_sec_errlog {
    int32_t format_version = 0;
    std::vector<uint8_t> image;
};

// Laid out as picsv_sec_bkupprm's image; empty unless the section held records.
struct picsv_sec_tmpprm {
    std::vector<uint8_t> image;
};

struct picsv_data_struct {
    picsv_sec_header header;
    picsv_sec_osinfo osinfo;
    picsv_sec_prtinfo prtinfo;
    picsv_sec_bkupprm bkupprm;
    picsv_sec_errlog errlog;
    picsv_sec_tmpprm tmpprm;
};
