// The main product's default folders and file names. The product's own objects are not on
// this system; this provider answers with the product's layout below the data folder.
#pragma once

#include <QVariant>

class TDataBusinessExternalLib {
public:
    // Puts the default text of `Kind` into `Value` as a string; kind 3 and unknown kinds leave
    // `Value` unchanged. Folders begin with "/" so the caller can append them to the data folder:
    //   0 "/BasesMDB"  default folder of the request databases
    //   1 "/Reports"   report folder
    //   2 "/Backup"    backup folder
    //   4 "/Temp"      work folder
    // File names:
    //   5 "Requests.mdb"  request database
    //   6 "Requests.cfg"  configuration file
    //   7 "error.log"     error log
    //   8 "DllsLN.dat"    language file of the installation
    static void GetDefaultDirectory(quint8 Kind, QVariant& Value);
};
