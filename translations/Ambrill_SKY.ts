<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;O aplikácii Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Stav...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Pripojte zariadenie %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Všeobecné</translation>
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
        <translation>Pripravené na prenos: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Hľadá sa iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Nenašiel sa žiadny iPod.
Pripojte iPod a počkajte, kým sa pripojí jeho jednotka.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Softvér Zune sa nenašiel.
Najskôr si stiahnite a nainštalujte softvér Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nie sú vybraté žiadne súbory na prenos: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nepreniesol sa žiadny súbor.
Pripojenie sa mohlo prerušiť.
Skúste prenos zopakovať a skontrolujte výsledok.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Počet úspešne prenesených súborov: %1.
%2
Zvyšné súbory môžete preniesť neskôr.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Všetky súbory sa úspešne preniesli.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Teraz môžete zariadenie PSP odpojiť. Príjemnú zábavu!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>V zariadení %s nie je dostatok voľného miesta.
Odstráňte niektoré súbory zo zariadenia %s alebo prenášajte menej súborov.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Pred odpojením iPod bezpečne odoberte.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Pripojte prehrávač Zune k počítaču a synchronizujte ho pomocou softvéru Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Naozaj chcete tieto súbory odstrániť?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Prenos sa dokončil.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP sa nepodarilo bezpečne odobrať: jednotka je zaneprázdnená alebo systémová služba diskov (udisks2) nie je dostupná.
Pred odpojením ho vysuňte v správcovi súborov.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Chyba pri otváraní zariadenia</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Zariadenie %2 nepodporuje typ súboru (%1).</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Chyba pri otváraní súboru %1 v zariadení %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Pripojenie k zariadeniu %1 sa prerušilo.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Prenos sa zrušil.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Chyba súboru.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Chyba súboru: %1</translation>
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
        <translation>Titulok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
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
        <translation>Aplikáciu Ambrosk vyvíja a vydáva spoločnosť Orvex Software. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Aplikáciu Ambrosk vyvíja a vydáva spoločnosť Tamsel Media. Všetky práva vyhradené.</translation>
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
        <translation>Preniesť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikácii...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Zaradiť vybrané súbory do frontu</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Vyradiť vybrané súbory z frontu</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Odoslať súbory z frontu do ich zariadení</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Zastaviť prenos</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Súbory na odoslanie</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Súbory vo fronte a súbory v zariadení</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Cieľové zariadenia</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Priebeh prenosu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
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
        <translation>Preniesť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikácii...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Súbory pridané z %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nepridané: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Neodoslané (zrušené)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Neodoslané</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Preskočené: v zariadení už je súbor s týmto názvom.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Prenos sa zastavil.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Nie je vo fronte</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Vo fronte</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>V zariadení</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Webový prehliadač sa nepodarilo otvoriť. Stránka je na adrese:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Prenos dokončený</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Úspešne prenesené súbory</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Neprenesené súbory</translation>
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
        <translation>Prenos dokončený</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Úspešne prenesené súbory</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Neprenesené súbory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Cieľové zariadenia</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nepreniesol sa žiadny súbor: v zariadení už sú súbory s týmito názvami.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Veľkosť prenosu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Voľné miesto</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Využité miesto</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Jednotka PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Veľkosť prenosu</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Voľné miesto</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Využité miesto</translation>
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
        <translation>Databázu iPodu nie je možné prečítať.
Do iPodu sa nič neodošle a jeho databáza zostane bez zmeny.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Bez knižnice libgpod nie je možné iPod používať.
Nainštalujte balík libgpod4.</translation>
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
        <translation>Po dokončení prenosu spustiť softvér Zune</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Súbory sa pridajú do knižnice softvéru Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Po dokončení prenosu spustiť softvér Zune</translation>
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
        <translation>Súbory v tomto počítači.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Do miestneho priečinka sa nič neprenáša. Ak chcete preniesť súbory do zariadenia, spustite Ambrill z úlohy.</translation>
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
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Stránky nastavení</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Ak pri prenose už existuje súbor s rovnakým názvom</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Ak pri prenose už existuje súbor s rovnakým názvom</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení prenosu</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ponechať iPod pripojený</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpečne odobrať iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení prenosu</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ponechať iPod pripojený</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Bezpečne odobrať iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení prenosu</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpečne odobrať zariadenie USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ponechať zariadenie USB pripojené</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po dokončení prenosu</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Bezpečne odobrať zariadenie USB</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ponechať zariadenie USB pripojené</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Pridávanie súborov do knižnice Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovať (pridať výstupný priečinok Tamsel do sledovaných priečinkov Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopírovať súbory do existujúceho sledovaného priečinka Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Pridávanie súborov do knižnice Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovať (pridať výstupný priečinok Tamsel do sledovaných priečinkov Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Nekopírovať (pridať výstupný priečinok Orvex do sledovaných priečinkov Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopírovať súbory do existujúceho sledovaného priečinka Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Stiahnite a nainštalujte softvér Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Prenosné prehrávače (MTP): súbory sa ukladajú do priečinka videí prehrávača.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Prenosné prehrávače (MTP): súbory sa ukladajú do priečinka videí prehrávača.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Iný prenos (proces %1) pracuje so súbormi v rade. Spustite Ambrosk znova, keď skončí.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Do ktorého zariadenia odoslať tieto súbory?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (pripravené)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nepripojené)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profil nemožno prečítať)</translation>
    </message>
</context>
</TS>
