<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;Πληροφορίες για το Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Κατάσταση...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Προορισμός</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Συνδέστε τη συσκευή %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Έτοιμο για μεταφορά: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Αναζήτηση του iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Δεν βρέθηκε iPod.
Συνδέστε το iPod σας και περιμένετε μέχρι να προσαρτηθεί η μονάδα του.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Το λογισμικό Zune δεν βρέθηκε.
Κατεβάστε και εγκαταστήστε πρώτα το λογισμικό Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Δεν έχουν επιλεγεί αρχεία για μεταφορά: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Δεν μεταφέρθηκε κανένα αρχείο.
Ίσως χάθηκε η σύνδεση.
Δοκιμάστε ξανά τη μεταφορά και ελέγξτε το αποτέλεσμα.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Αρχεία που μεταφέρθηκαν με επιτυχία: %1.
%2
Μπορείτε να μεταφέρετε τα υπόλοιπα αρχεία αργότερα.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Όλα τα αρχεία μεταφέρθηκαν με επιτυχία.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Μπορείτε τώρα να αποσυνδέσετε το PSP. Καλή διασκέδαση!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στη συσκευή %s.
Διαγράψτε ορισμένα αρχεία από τη συσκευή %s ή μεταφέρετε λιγότερα αρχεία.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Αφαιρέστε με ασφάλεια το iPod σας πριν το αποσυνδέσετε.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Συνδέστε το Zune στον υπολογιστή και συγχρονίστε το με το λογισμικό Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τα αρχεία;</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Η μεταφορά ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Δεν ήταν δυνατή η ασφαλής αφαίρεση του PSP: η μονάδα είναι απασχολημένη ή η υπηρεσία δίσκων του συστήματος (udisks2) δεν είναι διαθέσιμη.
Κάντε εξαγωγή από τη διαχείριση αρχείων πριν το αποσυνδέσετε.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Σφάλμα κατά το άνοιγμα της συσκευής</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Ο τύπος αρχείου (%1) δεν υποστηρίζεται από τη συσκευή %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Σφάλμα κατά το άνοιγμα του αρχείου %1 στη συσκευή %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Η σύνδεση με τη συσκευή %1 χάθηκε.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Η μεταφορά ακυρώθηκε.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Σφάλμα αρχείου.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Σφάλμα αρχείου: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Το Ambrosk αναπτύσσεται και διατίθεται από την Orvex Software. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Το Ambrosk αναπτύσσεται και διατίθεται από την Tamsel Media. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Πληροφορίες...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Προσθήκη των επιλεγμένων αρχείων στην ουρά</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Αφαίρεση των επιλεγμένων αρχείων από την ουρά</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση επάνω</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Αποστολή των αρχείων της ουράς στις συσκευές τους</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Διακοπή της μεταφοράς</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Αρχεία για αποστολή</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Αρχεία στην ουρά και αρχεία στη συσκευή</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Συσκευές προορισμού</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Πρόοδος μεταφοράς</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Πληροφορίες...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Αρχεία που προστέθηκαν από %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Δεν προστέθηκε: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Δεν στάλθηκε (ακυρώθηκε)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Δεν στάλθηκε</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Παραλείφθηκε: υπάρχει ήδη αρχείο με αυτό το όνομα στη συσκευή.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Η μεταφορά διακόπηκε.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Εκτός ουράς</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Στην ουρά</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Στη συσκευή</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Δεν ήταν δυνατό να ανοίξει πρόγραμμα περιήγησης. Η σελίδα βρίσκεται στη διεύθυνση:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Η μεταφορά ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Αρχεία που μεταφέρθηκαν με επιτυχία</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Αρχεία που δεν μεταφέρθηκαν</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Η μεταφορά ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Αρχεία που μεταφέρθηκαν με επιτυχία</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Αρχεία που δεν μεταφέρθηκαν</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Συσκευές προορισμού</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Δεν μεταφέρθηκε κανένα αρχείο: υπάρχουν ήδη αρχεία με αυτά τα ονόματα στη συσκευή.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Μέγεθος μεταφοράς</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Χρησιμοποιημένος χώρος</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Μονάδα δίσκου PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Μέγεθος μεταφοράς</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Χρησιμοποιημένος χώρος</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της βάσης δεδομένων του iPod.
Δεν αποστέλλεται τίποτα στο iPod και η βάση δεδομένων του μένει ως έχει.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Το iPod δεν μπορεί να χρησιμοποιηθεί χωρίς τη libgpod.
Εγκαταστήστε το πακέτο libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Εκκίνηση του λογισμικού Zune μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Τα αρχεία προστίθενται στη βιβλιοθήκη του λογισμικού Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Εκκίνηση του λογισμικού Zune μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Αρχεία σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Σε τοπικό φάκελο δεν γίνεται μεταφορά. Ξεκινήστε το Ambrill από μια εργασία για να μεταφέρετε αρχεία σε μια συσκευή.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Σελίδες ρυθμίσεων</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Αν κατά τη μεταφορά υπάρχει ήδη αρχείο με το ίδιο όνομα</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Αν κατά τη μεταφορά υπάρχει ήδη αρχείο με το ίδιο όνομα</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Διατήρηση της σύνδεσης του iPod</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Ασφαλής αφαίρεση του iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Διατήρηση της σύνδεσης του iPod</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Ασφαλής αφαίρεση του iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Ασφαλής κατάργηση της συσκευής USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Να παραμένει συνδεδεμένη η συσκευή USB</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Μετά την ολοκλήρωση της μεταφοράς</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Ασφαλής κατάργηση της συσκευής USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Να παραμένει συνδεδεμένη η συσκευή USB</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Προσθήκη αρχείων στη βιβλιοθήκη του Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Χωρίς αντιγραφή (προσθήκη του φακέλου εξόδου του Tamsel στους φακέλους παρακολούθησης του Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Αντιγραφή αρχείων σε υπάρχοντα φάκελο παρακολούθησης του Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Προσθήκη αρχείων στη βιβλιοθήκη του Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Χωρίς αντιγραφή (προσθήκη του φακέλου εξόδου του Tamsel στους φακέλους παρακολούθησης του Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Χωρίς αντιγραφή (προσθήκη του φακέλου εξόδου του Orvex στους φακέλους παρακολούθησης του Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Αντιγραφή αρχείων σε υπάρχοντα φάκελο παρακολούθησης του Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Κατεβάστε και εγκαταστήστε το λογισμικό Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Φορητές συσκευές αναπαραγωγής (MTP): τα αρχεία μεταφέρονται στον φάκελο βίντεο της συσκευής.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Φορητές συσκευές αναπαραγωγής (MTP): τα αρχεία μεταφέρονται στον φάκελο βίντεο της συσκευής.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Μια άλλη μεταφορά (διεργασία %1) επεξεργάζεται τα αρχεία της ουράς. Ξεκινήστε ξανά το Ambrosk όταν τελειώσει.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Σε ποια συσκευή να σταλούν αυτά τα αρχεία;</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (έτοιμη)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (δεν είναι συνδεδεμένη)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (το προφίλ δεν μπορεί να διαβαστεί)</translation>
    </message>
</context>
</TS>
