<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;Over Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Sluit %s aan.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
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
        <translation>Klaar om over te zetten naar %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>iPod wordt gezocht...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Er is geen iPod gevonden.
Sluit uw iPod aan en wacht tot het station is gekoppeld.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>De Zune-software is niet gevonden.
Download en installeer eerst de Zune-software.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Er zijn geen bestanden geselecteerd om naar %s over te zetten.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Er is geen bestand overgezet.
Mogelijk is de verbinding verbroken.
Probeer de bestanden opnieuw over te zetten en controleer het resultaat.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Aantal overgezette bestanden: %1.
%2
De overige bestanden kunt u later overzetten.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Alle bestanden zijn overgezet.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>U kunt de PSP nu loskoppelen. Veel plezier!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Er is niet genoeg vrije ruimte op %s.
Verwijder enkele bestanden van %s of zet minder bestanden over.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Verwijder uw iPod veilig voordat u de kabel loskoppelt.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Sluit uw Zune aan op uw pc en synchroniseer hem met de Zune-software.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Weet u zeker dat u deze bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Overdracht voltooid.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>De PSP kon niet veilig worden verwijderd: het station is bezet of de schijfservice van het systeem (udisks2) is niet bereikbaar.
Werp hem uit in uw bestandsbeheerder voordat u hem loskoppelt.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Fout bij het openen van</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Het bestandstype (%1) wordt niet ondersteund door %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Fout bij het openen van bestand %1 op %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>De verbinding met %1 is verbroken.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>De overdracht is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Bestandsfout.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Bestandsfout: %1</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Ambrosk wordt ontwikkeld en uitgegeven door Orvex Software. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk wordt ontwikkeld en uitgegeven door Tamsel Media. Alle rechten voorbehouden.</translation>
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
        <translation>Overzetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Geselecteerde bestanden in de wachtrij zetten</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Geselecteerde bestanden uit de wachtrij halen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Bestanden in de wachtrij naar hun apparaten verzenden</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Overdracht stoppen</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Te verzenden bestanden</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Bestanden in de wachtrij en bestanden op het apparaat</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Doelapparaten</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Voortgang van de overdracht</translation>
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
        <translation>Overzetten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Bestanden toegevoegd uit %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Niet toegevoegd: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Niet verzonden (geannuleerd)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Niet verzonden</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Overgeslagen: er staat al een bestand met deze naam op het apparaat.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Overdracht gestopt.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Niet in de wachtrij</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Op het apparaat</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Er kon geen webbrowser worden geopend. De pagina staat op:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Overdracht voltooid</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Overgezette bestanden</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Niet overgezette bestanden</translation>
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
        <translation>Overdracht voltooid</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Overgezette bestanden</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Niet overgezette bestanden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Doelapparaten</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Er is geen bestand overgezet: er staan al bestanden met deze namen op het apparaat.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Overdrachtsgrootte</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Gebruikte ruimte</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP-station</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Overdrachtsgrootte</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Gebruikte ruimte</translation>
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
        <translation>De database van de iPod kan niet worden gelezen.
Er wordt niets naar de iPod verzonden en de database blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>De iPod kan niet worden gebruikt zonder libgpod.
Installeer het pakket libgpod4.</translation>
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
        <translation>Zune-software starten na afloop van de overdracht</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>De bestanden worden toegevoegd aan de bibliotheek van de Zune-software.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Zune-software starten na afloop van de overdracht</translation>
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
        <translation>Bestanden op deze computer.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Naar een lokale map wordt niets overgezet. Start Ambrill vanuit een taak om bestanden naar een apparaat over te zetten.</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Instellingenpagina's</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Als er bij het overzetten al een bestand met dezelfde naam bestaat</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Als er bij het overzetten al een bestand met dezelfde naam bestaat</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Na afloop van de overdracht</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod verbonden houden</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod veilig verwijderen</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Na afloop van de overdracht</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod verbonden houden</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod veilig verwijderen</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Na afloop van de overdracht</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB-apparaat veilig verwijderen</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB-apparaat aangesloten laten</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Na afloop van de overdracht</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB-apparaat veilig verwijderen</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB-apparaat aangesloten laten</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Bestanden toevoegen aan de Zune-bibliotheek</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Niet kopiëren (uitvoermap van Tamsel toevoegen aan de bewaakte Zune-mappen)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Bestanden kopiëren naar een bestaande bewaakte Zune-map</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Bestanden toevoegen aan de Zune-bibliotheek</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Niet kopiëren (uitvoermap van Tamsel toevoegen aan de bewaakte Zune-mappen)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Niet kopiëren (uitvoermap van Orvex toevoegen aan de bewaakte Zune-mappen)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Bestanden kopiëren naar een bestaande bewaakte Zune-map</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Download en installeer de Zune-software.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Draagbare spelers (MTP): bestanden gaan naar de videomap van de speler.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Draagbare spelers (MTP): bestanden gaan naar de videomap van de speler.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Een andere overdracht (proces %1) werkt aan de bestanden in de wachtrij. Start Ambrosk opnieuw wanneer deze klaar is.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Naar welk apparaat moeten deze bestanden worden verzonden?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (gereed)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (niet verbonden)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profiel kan niet worden gelezen)</translation>
    </message>
</context>
</TS>
