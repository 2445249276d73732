<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;Om Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Anslut %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allmänt</translation>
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
        <translation>Redo att överföra till %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Söker efter iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Ingen iPod hittades.
Anslut din iPod och vänta tills dess enhet har monterats.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Zune-programvaran hittades inte.
Hämta och installera Zune-programvaran först.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Inga filer har valts för överföring till %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Inga filer överfördes.
Anslutningen kan ha brutits.
Du kan försöka överföra igen och kontrollera resultatet.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Antal överförda filer: %1.
%2
Du kan överföra de återstående filerna senare.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Alla filer har överförts.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Nu kan du koppla från PSP:n. Mycket nöje!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på %s.
Ta bort några filer från %s eller överför färre filer.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Mata ut din iPod på ett säkert sätt innan du kopplar från den.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Anslut din Zune till datorn och synkronisera den med Zune-programvaran.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Vill du verkligen ta bort filerna?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Överföringen är klar.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Det gick inte att mata ut PSP:n säkert: enheten är upptagen eller så går det inte att nå systemets disktjänst (udisks2).
Mata ut den i filhanteraren innan du kopplar från den.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Fel vid öppning av</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Filtypen (%1) stöds inte av %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Fel vid öppning av filen %1 på %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Anslutningen till %1 bröts.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Överföringen avbröts.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Filfel.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Filfel: %1</translation>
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
        <translation>Titel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Ambrosk utvecklas och ges ut av Orvex Software. Med ensamrätt.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk utvecklas och ges ut av Tamsel Media. Med ensamrätt.</translation>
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
        <translation>Överför</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Självstudier</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Lägg de markerade filerna i kön</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Ta de markerade filerna ur kön</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Skicka filerna i kön till sina enheter</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Stoppa överföringen</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Filer att skicka</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Filer i kön och filer på enheten</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Målenheter</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Överföringens förlopp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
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
        <translation>Överför</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Självstudier</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Filer tillagda från %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Inte tillagt: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Inte skickad (avbruten)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Inte skickad</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Hoppades över: det finns redan en fil med det här namnet på enheten.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Överföringen stoppades.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Inte i kön</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kön</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>På enheten</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Det gick inte att öppna någon webbläsare. Sidan finns på:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Överföringen är klar</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Filer som överfördes</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Filer som inte överfördes</translation>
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
        <translation>Överföringen är klar</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Filer som överfördes</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Filer som inte överfördes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Målenheter</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Ingen fil överfördes: det finns redan filer med de här namnen på enheten.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Överföringsstorlek</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Ledigt utrymme</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Använt utrymme</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP-enhet</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Överföringsstorlek</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Ledigt utrymme</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Använt utrymme</translation>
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
        <translation>iPodens databas kan inte läsas.
Ingenting skickas till iPoden och dess databas lämnas som den är.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>iPoden kan inte användas utan libgpod.
Installera paketet libgpod4.</translation>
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
        <translation>Starta Zune-programvaran när överföringen är klar</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Filerna läggs till i Zune-programvarans bibliotek.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Starta Zune-programvaran när överföringen är klar</translation>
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
        <translation>Filer på den här datorn.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Till en lokal mapp överförs ingenting. Starta Ambrill från en uppgift för att överföra filer till en enhet.</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Inställningssidor</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Om det redan finns en fil med samma namn vid överföringen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Om det redan finns en fil med samma namn vid överföringen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>När överföringen är klar</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Låt iPod vara ansluten</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Mata ut iPod på ett säkert sätt</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>När överföringen är klar</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Låt iPod vara ansluten</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Mata ut iPod på ett säkert sätt</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>När överföringen är klar</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Mata ut USB-enheten på ett säkert sätt</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Låt USB-enheten vara ansluten</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>När överföringen är klar</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Mata ut USB-enheten på ett säkert sätt</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Låt USB-enheten vara ansluten</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Lägg till filer i Zune-biblioteket</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Kopiera inte (lägg till utdatamappen för Tamsel bland Zunes bevakade mappar)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiera filer till en befintlig bevakad Zune-mapp</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Lägg till filer i Zune-biblioteket</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Kopiera inte (lägg till utdatamappen för Tamsel bland Zunes bevakade mappar)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Kopiera inte (lägg till utdatamappen för Orvex bland Zunes bevakade mappar)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiera filer till en befintlig bevakad Zune-mapp</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Hämta och installera Zune-programvaran.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Bärbara spelare (MTP): filerna hamnar i spelarens videomapp.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Bärbara spelare (MTP): filerna hamnar i spelarens videomapp.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>En annan överföring (process %1) arbetar med filerna i kön. Starta Ambrosk igen när den är klar.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Till vilken enhet ska filerna skickas?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (redo)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (inte ansluten)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profilen kan inte läsas)</translation>
    </message>
</context>
</TS>
