<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;O programu Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Stanje...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Odredište</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Povežite uređaj %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Općenito</translation>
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
        <translation>Spremno za prijenos: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Traženje iPoda...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>iPod nije pronađen.
Povežite svoj iPod i pričekajte da se njegov pogon montira.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Softver Zune nije pronađen.
Najprije preuzmite i instalirajte softver Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Nema odabranih datoteka za prijenos: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Nijedna datoteka nije prenesena.
Veza je možda prekinuta.
Pokušajte ponovno s prijenosom i provjerite rezultat.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Broj uspješno prenesenih datoteka: %1.
%2
Preostale datoteke možete prenijeti kasnije.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Sve su datoteke uspješno prenesene.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Sada možete odspojiti uređaj PSP. Uživajte!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Na uređaju %s nema dovoljno slobodnog prostora.
Izbrišite neke datoteke s uređaja %s ili prenesite manje datoteka.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Sigurno uklonite iPod prije nego što ga odspojite.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Povežite Zune s računalom i sinkronizirajte ga pomoću softvera Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Jeste li sigurni da želite izbrisati datoteke?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Prijenos je dovršen.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>PSP nije moguće sigurno ukloniti: pogon je zauzet ili sistemska usluga diskova (udisks2) nije dostupna.
Izbacite ga u upravitelju datoteka prije nego što ga isključite.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Pogreška pri otvaranju uređaja</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Uređaj %2 ne podržava vrstu datoteke (%1).</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Pogreška pri otvaranju datoteke %1 na uređaju %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Veza s uređajem %1 je prekinuta.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Prijenos je otkazan.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Pogreška datoteke.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Pogreška datoteke: %1</translation>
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
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimiziraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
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
        <translation>U redu</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk razvija i izdaje Orvex Software. Sva prava pridržana.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk razvija i izdaje Tamsel Media. Sva prava pridržana.</translation>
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
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Stavi odabrane datoteke u red čekanja</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Makni odabrane datoteke iz reda čekanja</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Pošalji datoteke iz reda čekanja na njihove uređaje</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Zaustavi prijenos</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Datoteke za slanje</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Datoteke u redu čekanja i datoteke na uređaju</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Odredišni uređaji</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Napredak prijenosa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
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
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Datoteke dodane iz %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nije dodano: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Nije poslano (otkazano)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nije poslano</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Preskočeno: datoteka s ovim imenom već je na uređaju.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Prijenos je zaustavljen.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Nije u redu čekanja</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>U redu čekanja</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Na uređaju</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Web preglednik nije moguće otvoriti. Stranica je na adresi:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Prijenos dovršen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Uspješno prenesene datoteke</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Neprenesene datoteke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Prijenos dovršen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Uspješno prenesene datoteke</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Neprenesene datoteke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Odredišni uređaji</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Nijedna datoteka nije prenesena: datoteke s tim imenima već su na uređaju.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Veličina prijenosa</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Slobodan prostor</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Zauzeti prostor</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP pogon</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Veličina prijenosa</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Slobodan prostor</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Zauzeti prostor</translation>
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
        <translation>Baza podataka iPoda ne može se pročitati.
Na iPod se ništa ne šalje, a njegova baza podataka ostaje nepromijenjena.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>iPod se ne može koristiti bez biblioteke libgpod.
Instalirajte paket libgpod4.</translation>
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
        <translation>Pokreni softver Zune po završetku prijenosa</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Datoteke se dodaju u biblioteku softvera Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Pokreni softver Zune po završetku prijenosa</translation>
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
        <translation>Datoteke na ovom računalu.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>U lokalnu mapu ništa se ne prenosi. Pokrenite Ambrill iz zadatka da biste prenijeli datoteke na uređaj.</translation>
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
        <translation>Zadano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Zadano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Stranice postavki</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Ako pri prijenosu već postoji datoteka s istim nazivom</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepiši</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Ako pri prijenosu već postoji datoteka s istim nazivom</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepiši</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po završetku prijenosa</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ostavi iPod povezan</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Sigurno ukloni iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po završetku prijenosa</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Ostavi iPod povezan</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Sigurno ukloni iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po završetku prijenosa</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Sigurno ukloni USB uređaj</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ostavi USB uređaj povezan</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Po završetku prijenosa</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Sigurno ukloni USB uređaj</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Ostavi USB uređaj povezan</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dodavanje datoteka u biblioteku Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Ne kopiraj (dodaj izlaznu mapu programa Tamsel u mape koje nadzire Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiraj datoteke u postojeću mapu koju nadzire Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dodavanje datoteka u biblioteku Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Ne kopiraj (dodaj izlaznu mapu programa Tamsel u mape koje nadzire Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Ne kopiraj (dodaj izlaznu mapu programa Orvex u mape koje nadzire Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Kopiraj datoteke u postojeću mapu koju nadzire Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Preuzmite i instalirajte softver Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Prijenosni uređaji za reprodukciju (MTP): datoteke se spremaju u mapu videozapisa uređaja.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Prijenosni uređaji za reprodukciju (MTP): datoteke se spremaju u mapu videozapisa uređaja.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Drugi prijenos (proces %1) radi s datotekama u redu čekanja. Ponovno pokrenite Ambrosk kada završi.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Na koji uređaj poslati ove datoteke?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (spremno)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nije povezano)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profil se ne može pročitati)</translation>
    </message>
</context>
</TS>
